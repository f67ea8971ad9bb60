/*
 * Sets up the actor-reference pool and declares which objects the scene's container hands out.
 * InstallBindings is the single entry: it creates the pool, then runs one private method per area.
 * The bindings take their objects from three sources: components already in the scene, references
 * set on this installer, and classes the container constructs itself. OnDestroy releases the pool
 * again.
 */
#include "interaction/game_installer.h"

#include <memory>

#include "core/events/game_event_service.h"
#include "core/hierarchy/components_resolver.h"
#include "core/hierarchy/scene_object_resolver.h"
#include "core/services/coroutine_runner.h"
#include "core/services/game_starter.h"
#include "core/services/update_service.h"
#include "engine/content/field_codec.h"
#include "engine/input/player_input.h"
#include "interaction/actors/actions/collections/actor_reference_pooling.h"
#include "interaction/touch/touch_input_service.h"

namespace Game {

using Core::Util::Hierarchy::ComponentsResolver;
using Core::Util::Hierarchy::ISceneObjectResolver;
using Core::Util::Hierarchy::SceneObjectResolver;

void GameInstaller::InstallBindings() {
    // The pool is reached through static calls, not through the container, so no binding would
    // create it on demand. It is set up first, before anything can be resolved, and pairs with the
    // dispose call in OnDestroy.
    Interaction::Actors::Actions::Collections::ActorRefencePooling::InitActorReferencePool();
    InstallServices();
    InstallModule();
    InstallInput();
    InstallHierarchy();
    InstallCamera();
}

void GameInstaller::OnDestroy() {
    Interaction::Actors::Actions::Collections::ActorRefencePooling::DisposeActorReferencePool();
}

void GameInstaller::InstallServices() {
    auto& c = Container();
    c.Bind<Core::UpdateService::Interfaces::ICoroutineRunner>()
        .FromComponentInHierarchy()
        .AsSingle();
    // Disposable too, so the scene's end empties its queue: what waits there for a next frame
    // (a finished execution's scheduler, which holds the service) would otherwise hold it.
    c.BindInterfacesTo<Core::UpdateService::UpdateService>().AsSingle();
    // Bound by interface, so users such as ActorActionToGameEvent depend on the contract and share
    // one service.
    c.Bind<Tamblin::GameEvents::Service::Interfaces::IGameEventService>()
        .To<Tamblin::GameEvents::Service::GameEventService>()
        .AsSingle();
}

void GameInstaller::InstallModule() {
    Container().Bind<GameInternal::Controller::GameStarter>().FromComponentInHierarchy().AsSingle();
}

void GameInstaller::InstallInput() {
    auto& c = Container();
    // The reference is read while bindings are installed, so the field must be set by then;
    // assigning it later does not change this binding.
    c.Bind<Interaction::Touch::TouchInputConfig>().FromInstance(_touchInputConfig).AsSingle();
    c.Bind<Interaction::Touch::ITouchInputService>()
        .To<Interaction::Touch::TouchInputService>()
        .AsSingle();
    c.Bind<engine::PlayerInput>().FromComponentInHierarchy().AsSingle();
}

void GameInstaller::InstallHierarchy() {
    // The resolver's constructor takes its root, so the instance is made here; it holds nothing
    // but the root.
    Container()
        .Bind<ISceneObjectResolver>()
        .To<SceneObjectResolver>()
        .FromInstance(std::make_shared<SceneObjectResolver>(sceneObject()))
        .AsSingle();
    // Bound to its own class, with no interface between, so users ask for the concrete type.
    Container().Bind<ComponentsResolver>().AsSingle();
}

void GameInstaller::InstallCamera() {
    // Taken from the field and not searched for in the hierarchy, so a scene with several cameras
    // still yields the one chosen here.
    Container().Bind<engine::Camera>().FromInstance(_mainCamera).AsSingle();
}

ENGINE_REGISTER(GameInstaller, engine::ComponentInstaller, "Game.GameInstaller",
                t.Field("_touchInputConfig", &GameInstaller::_touchInputConfig);
                t.Field("_mainCamera", &GameInstaller::_mainCamera))

}  // namespace Game

/*
 * Fills the level scene's dependency container from the references the installer holds. The
 * references come from the registered fields or from SetInstances, and must be in place before
 * InstallBindings, which reads them once. Plain parts such as the providers and the view are only
 * bound, while systems go through BindSystem, which also hands them to the level. A reference that
 * is not set is passed over without an error, so a scene may carry just some of the parts.
 */
#include "levels/level/di/level_installer.h"

#include <memory>

#include "core/hierarchy/components_resolver.h"
#include "core/hierarchy/scene_object_resolver.h"
#include "engine/content/field_codec.h"
#include "interaction/affordances/actors_provider.h"
#include "interaction/affordances/affordance_resolver_system.h"
#include "levels/activities/activities_provider.h"
#include "levels/activities/activity_switch_system.h"
#include "levels/cameras/camera_system.h"
#include "levels/cutscenes/cutscenes_system.h"
#include "levels/environment/actors_priority_system.h"
#include "levels/environment/environment_system.h"
#include "levels/heroes/party/character_party_system.h"
#include "levels/heroes/party/character_visibility_system.h"
#include "levels/interaction/level_interaction_system.h"
#include "levels/interaction/track_activity_completed.h"
#include "levels/level/level.h"
#include "levels/level/ui/level_view.h"
#include "levels/signaling/signaling_system.h"

namespace Game::Levels::Internal::Di {

using Core::Util::Hierarchy::ComponentsResolver;
using Core::Util::Hierarchy::ISceneObjectResolver;
using Core::Util::Hierarchy::SceneObjectResolver;

void LevelInstaller::InstallBindings() {
    InstallHierarchy();
    InstallLevel();
    InstallSystems();
}

void LevelInstaller::InstallHierarchy() {
    // Built here by hand because the resolver takes the installer's own scene object as its
    // constructor argument.
    Container()
        .Bind<ISceneObjectResolver>()
        .To<SceneObjectResolver>()
        .FromInstance(std::make_shared<SceneObjectResolver>(sceneObject()))
        .AsSingle();
    // Bound under its own concrete type with no instance given, unlike the other bindings of this
    // installer.
    Container().Bind<ComponentsResolver>().AsSingle();
}

void LevelInstaller::InstallLevel() {
    auto& c = Container();
    // Each guard leaves the interface unbound instead of binding it to null. That matters to the
    // receiver: Level injects its activities provider as optional, but its actors provider and its
    // view as required.
    if (_level) c.Bind<Interfaces::ILevel>().FromInstance(_level.get()).AsSingle();
    if (_levelActorsProvider)
        c.Bind<Interaction::Actors::IActorsProvider>()
            .FromInstance(_levelActorsProvider.get())
            .AsSingle();
    if (_activitiesProvider)
        c.Bind<Activities::ActivitiesProviders::Interfaces::IActivitiesProvider>()
            .FromInstance(_activitiesProvider.get())
            .AsSingle();
    if (_levelView) c.Bind<UI::Views::ILevelView>().FromInstance(_levelView.get()).AsSingle();
    if (_trackActivityCompleted)
        c.Bind<Systems::Interactions::Interfaces::ITrackActivityCompleted>()
            .FromInstance(_trackActivityCompleted.get())
            .AsSingle();
}

template <class I, class C>
void LevelInstaller::BindSystem(const engine::Ref<C>& instance) {
    if (!instance) return;
    C* system = instance.get();
    // The binding is made even when there is no level; in that case the system can be injected but
    // is not added to any level's list.
    Container().Bind<I>().FromInstance(system).AsSingle();
    // The system lives as long as its component: the handle shares the component's life.
    if (_level)
        _level->AddSystem(std::shared_ptr<Core::Systems::Interfaces::ISystem>(
            system->life(), static_cast<I*>(system)));
}

// The order of these lines is the order of the level's list, so moving one changes when that
// system is initialised and disposed. With everything set, the camera system goes in first and the
// signaling system last; an unset system is left out and the rest keep their relative order.
void LevelInstaller::InstallSystems() {
    BindSystem<Systems::Cameras::Interfaces::ICameraSystem>(_cameraSystem);
    BindSystem<Systems::Cutscenes::Interfaces::ICutscenesSystem>(_cutscenesSystem);
    BindSystem<Systems::Interactions::Interfaces::ILevelInteractionSystem>(_levelInteractionSystem);
    BindSystem<Interaction::Affordances::IAffordanceResolverSystem>(_affordanceResolverSystem);
    BindSystem<Systems::Environment::Interfaces::IEnvironmentSystem>(_environmentSystem);
    BindSystem<Systems::Characters::Interfaces::ICharacterPartySystem>(_characterPartySystem);
    BindSystem<Systems::Characters::Interfaces::ICharacterVisibilitySystem>(
        _characterVisibilitySystem);
    BindSystem<Systems::ActivitySwitch::Interfaces::IActivitySwitchSystem>(_activitySwitchSystem);
    BindSystem<Systems::PrioritySystem::IActorsPrioritySystem>(_actorsPrioritySystem);
    BindSystem<Systems::Signaling::Interfaces::ISignalingSystem>(_signalingSystem);
}

// Overwrites every reference, so a member left null in the argument clears what was there before.
// Bindings already made are not redone: call it before InstallBindings.
void LevelInstaller::SetInstances(const Instances& instances) {
    _level = instances.level;
    _levelActorsProvider = instances.levelActorsProvider;
    _activitiesProvider = instances.activitiesProvider;
    _levelView = instances.levelView;
    _trackActivityCompleted = instances.trackActivityCompleted;
    _cameraSystem = instances.cameraSystem;
    _cutscenesSystem = instances.cutscenesSystem;
    _levelInteractionSystem = instances.levelInteractionSystem;
    _affordanceResolverSystem = instances.affordanceResolverSystem;
    _environmentSystem = instances.environmentSystem;
    _characterPartySystem = instances.characterPartySystem;
    _characterVisibilitySystem = instances.characterVisibilitySystem;
    _activitySwitchSystem = instances.activitySwitchSystem;
    _actorsPrioritySystem = instances.actorsPrioritySystem;
    _signalingSystem = instances.signalingSystem;
}

// The strings are the names the engine knows the class and its fields by. They are separate from
// the C++ names, so a member can be renamed in code while its string stays the same for existing
// content.
ENGINE_REGISTER(LevelInstaller, Core::Di::SceneObjectInstaller,
                "Game.Levels.Internal.Di.LevelInstaller",
                t.Field("_level", &LevelInstaller::_level);
                t.Field("_levelActorsProvider", &LevelInstaller::_levelActorsProvider);
                t.Field("_activitiesProvider", &LevelInstaller::_activitiesProvider);
                t.Field("_levelView", &LevelInstaller::_levelView);
                t.Field("_trackActivityCompleted", &LevelInstaller::_trackActivityCompleted);
                t.Field("_cameraSystem", &LevelInstaller::_cameraSystem);
                t.Field("_cutscenesSystem", &LevelInstaller::_cutscenesSystem);
                t.Field("_levelInteractionSystem", &LevelInstaller::_levelInteractionSystem);
                t.Field("_affordanceResolverSystem", &LevelInstaller::_affordanceResolverSystem);
                t.Field("_environmentSystem", &LevelInstaller::_environmentSystem);
                t.Field("_characterPartySystem", &LevelInstaller::_characterPartySystem);
                t.Field("_characterVisibilitySystem", &LevelInstaller::_characterVisibilitySystem);
                t.Field("_activitySwitchSystem", &LevelInstaller::_activitySwitchSystem);
                t.Field("_actorsPrioritySystem", &LevelInstaller::_actorsPrioritySystem);
                t.Field("_signalingSystem", &LevelInstaller::_signalingSystem))

}  // namespace Game::Levels::Internal::Di

#include "tests/kit/levels/level_kit.h"

#include "core/services/coroutine_runner.h"
#include "core/services/update_service.h"
#include "engine/di/context.h"
#include "engine/scene/transform.h"
#include "interaction/affordances/actors_provider.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "levels/activities/activities_provider.h"
#include "levels/activities/activity_actors.h"
#include "levels/activities/activity_bounds_component.h"
#include "levels/activities/di/activity_installer.h"

namespace testkit::levels {

using Game::Levels::Internal::Interfaces::ILevel;
using Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
using Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ILevelInteractionSystem;
using Game::Levels::Internal::Systems::Interactions::Interfaces::ITrackActivityCompleted;
using Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;

LevelFixture::LevelFixture() {
    auto* cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 2, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    cameras->camera = camera;

    // What the project's context gives every actor.
    auto* runner = Spawn<Core::UpdateService::CoroutineRunner>("Runner");
    // The cast selects the interface pointer to bind; the runner itself is a component that
    // belongs to its scene object.
    container.Bind<Core::UpdateService::Interfaces::ICoroutineRunner>().FromInstance(
        static_cast<Core::UpdateService::Interfaces::ICoroutineRunner*>(runner));
    // Instantiate resolves what the service asks for from the bindings made so far, so the
    // runner's binding has to stand above it.
    auto updates = container.Instantiate<Core::UpdateService::UpdateService>();
    container.Bind<Core::UpdateService::Interfaces::IUpdateService>()
        .FromInstance(updates)
        .AsSingle();
    container.Bind<ILevel>().FromInstance(level).AsSingle();
    container.Bind<ICharacterPartySystem>().FromInstance(party).AsSingle();
    container.Bind<ICameraSystem>().FromInstance(cameras).AsSingle();
    container.Bind<ISignalingSystem>().FromInstance(signaling).AsSingle();
    container.Bind<ILevelInteractionSystem>().FromInstance(interaction).AsSingle();
    container.Bind<ITrackActivityCompleted>().FromInstance(completion).AsSingle();
}

void LevelFixture::AddHeroes(HeroOptions options) {
    // The floor comes first because the agents need a surface to land on.
    floor = MakeFloor();
    auto make = [&](const char* name, float x) {
        // `options` is this method's own copy, rewritten for each hero in turn, so a name,
        // position or agent choice from the caller is lost while the other settings reach all
        // three.
        options.name = name;
        options.position = {x, 0, 0};
        options.withAgent = true;
        // The shipped heroes' ground handler: it lets go of the agent outside Ground mode, so a
        // hero can leave the mesh (a jump, a flight). The plain one keeps it on.
        if (!options.carvingSurface) options.priority = true;
        TestHero hero = MakeHero(options);
        // The order of the calls below is the party's order, which makes Zinni the fallback when
        // no leader is found. No leader is set here, so `leader` stays empty until a test names
        // one.
        party->characters.push_back(hero.character);
        // This also writes "actor register <name>" to the shared trace, so three such entries
        // precede whatever the test does next.
        level->RegisterActor(hero.actor);
        return hero;
    };
    zinni = make(kZinniName, -6);
    bunjo = make(kBunjoName, 0);
    pibbo = make(kPibboName, 6);
    Frames(1);
}

void LevelFixture::BuildActivityObject(engine::SceneObject* object,
                                       Tamblin::Levels::Activities::ActivityBase* activity,
                                       engine::Transform*& actors, engine::Transform*& cameras,
                                       engine::BoxCollider*& area) {
    auto child = [object](const char* name) {
        auto* go = engine::SceneObject::Create(name);
        // False keeps the child's local placement, so it sits at the parent's origin. Parenting
        // before adding components also keeps those asleep as long as the parent is inactive.
        go->transform()->SetParent(object->transform(), false);
        return go;
    };
    auto* actorsObject = child("Actors");
    auto* camerasObject = child("Cameras");
    auto* areaObject = child("Area");
    actors = actorsObject->transform();
    cameras = camerasObject->transform();
    area = areaObject->AddComponent<engine::BoxCollider>();
    area->SetIsTrigger(true);
    // With the object at x = 3, the box spans x from -2 to 8, five units to each side.
    area->SetSize({10, 10, 10});
    auto* bounds =
        areaObject->AddComponent<Game::Levels::Activities::Bounds::ActivityBoundsComponent>();
    bounds->SetBoundsCollider(area);

    auto* installer = object->AddComponent<Game::Levels::Activities::Di::ActivityInstaller>();
    // Braced initializers run in the order written, so the components are added in that order, and
    // the fields must follow their order of declaration.
    installer->SetInstances(
        {.activity = activity,
         .actorEndowmentSystem =
             object->AddComponent<Game::Interaction::Endowments::ActorEndowmentSystem>(),
         .activityBounds = bounds,
         .activityActors = object->AddComponent<Game::Levels::Activities::Actors::ActivityActors>(),
         .actorsProvider =
             actorsObject->AddComponent<Game::Interaction::Affordances::ActorsProvider>(),
         .camerasProvider =
             camerasObject
                 ->AddComponent<Game::Levels::Activities::ActivitiesProviders::CamerasProvider>()});
    // The context goes on last, when its installer already holds its instances; MakeActivity
    // injects the object after this returns.
    object->AddComponent<engine::SceneObjectContext>()->SetComponentInstallers({installer});
}

}  // namespace testkit::levels

/*
 * Builds an activity object as an inactive template, lets the root container instantiate it, and
 * compares what the copy's own container resolves with the components that sit on the copy. The
 * installer is given four parts by pointer, while the anchors registry is not handed over and has
 * to come from the installer's bindings.
 */
#include "levels/activities/di/activity_installer.h"

#include <gtest/gtest.h>

#include "engine/di/context.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "interaction/affordances/actors_provider.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "levels/activities/activities_provider.h"
#include "levels/activities/activity_actors.h"
#include "levels/environment/i_actor_anchors_registry.h"
#include "tests/kit/world_test.h"

namespace LevelsTests {
namespace {

using Game::Interaction::Affordances::ActorsProvider;
using Game::Interaction::Endowments::ActorEndowmentSystem;
using Game::Levels::Activities::ActivitiesProviders::CamerasProvider;
using Game::Levels::Activities::Actors::ActivityActors;
using Game::Levels::Activities::Di::ActivityInstaller;

class ActivityInstallerTest : public testkit::WorldTest {
protected:
    engine::DiContainer root;
};

// Each activity object gets its own context: its parts resolve there, not in the scene's.
TEST_F(ActivityInstallerTest, BindsTheObjectsOwnPartsInItsOwnContext) {
    auto* tpl = engine::SceneObject::Create("Activity");
    // Kept inactive so that the template does not start up itself while its parts are still being
    // added.
    tpl->SetActive(false);
    auto* installer = tpl->AddComponent<ActivityInstaller>();
    installer->SetInstances({.actorEndowmentSystem = tpl->AddComponent<ActorEndowmentSystem>(),
                             .activityActors = tpl->AddComponent<ActivityActors>(),
                             .actorsProvider = tpl->AddComponent<ActorsProvider>(),
                             .camerasProvider = tpl->AddComponent<CamerasProvider>()});
    // The context goes on last because its list needs the finished installer.
    tpl->AddComponent<engine::SceneObjectContext>()->SetComponentInstallers({installer});

    auto* made = root.InstantiateTemplate(tpl);
    auto* container = made->GetComponent<engine::SceneObjectContext>()->Container();
    // An assertion that ends the test, since the lines below dereference the container.
    ASSERT_NE(container, nullptr);
    // The installer was given the template's components, yet the expected ones belong to the copy.
    // Equality therefore shows that the references were carried over to the copy's own parts, here
    // and in the three checks below.
    EXPECT_EQ(container->Resolve<Game::Interaction::Endowments::IActorEndowmentSystem>().get(),
              made->GetComponent<ActorEndowmentSystem>());
    EXPECT_EQ(
        container->Resolve<Game::Levels::Activities::Actors::Interface::IActivityActors>().get(),
        made->GetComponent<ActivityActors>());
    EXPECT_EQ(container->Resolve<Game::Interaction::Actors::IActorsProvider>().get(),
              made->GetComponent<ActorsProvider>());
    EXPECT_EQ(
        container
            ->Resolve<Game::Levels::Activities::ActivitiesProviders::Interfaces::ICamerasProvider>()
            .get(),
        made->GetComponent<CamerasProvider>());
    using Game::Levels::Internal::Systems::Anchors::Registry::IActorAnchorsRegistry;
    auto anchors = container->Resolve<IActorAnchorsRegistry>();
    ASSERT_NE(anchors, nullptr);
    // Resolving twice must give the same object: users of this context have to share one registry,
    // or anchors registered by one would be unseen by another.
    EXPECT_EQ(container->Resolve<IActorAnchorsRegistry>(), anchors);
    // TryResolve answers null where nothing is bound, which shows that the registry stays out of
    // the root container.
    EXPECT_EQ(root.TryResolve<IActorAnchorsRegistry>(), nullptr);
}

}  // namespace
}  // namespace LevelsTests

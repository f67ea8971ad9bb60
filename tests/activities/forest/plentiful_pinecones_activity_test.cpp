// The pinecone activity's round arithmetic (how many cones of which size) and what it does with
// a configuration it cannot play or a level without its bird.
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "interaction/actors/actor.h"
#include "tests/activities/forest/pinecone_fixture.h"
#include "tests/kit/levels/level_kit.h"

namespace ForestTests {
namespace {

namespace Pinecones = Tamblin::Activities::Forest::PlentifulPinecones;
using Pinecones::PineconeLevelConfig;
using Pinecones::PlentifulPineconesActivity;
using Pinecones::PlentifulPineconesActivityConfig;

// The camera is made known in the constructor because Make puts the same id into the config it is
// given. The two strings have to stay equal.
class PineconesActivityTest : public testkit::levels::LevelFixture {
protected:
    PineconesActivityTest() { cameras->known.push_back("pinecones_camera"); }
    // Builds a new activity on the given config and lets one frame pass before returning it. The
    // hook runs after the defaults are filled in, so it can add to the scene or override it. It is
    // tested first because calling an empty std::function throws.
    PlentifulPineconesActivity* Make(
        Game::Levels::Activities::Config::ActivityConfig* config,
        const std::function<void(PlentifulPineconesActivity::Scene&)>& more = {}) {
        config->SetMainCameraId("pinecones_camera");
        auto parts =
            MakeActivity<PlentifulPineconesActivity>("itw_pinecones", config, [&](auto& p) {
                PlentifulPineconesActivity::Scene scene;
                scene.smallPine = small;
                scene.mediumPine = medium;
                scene.largePine = large;
                scene.birdActorName = "actor_bird";
                if (more) more(scene);
                p.activity->SetScene(scene);
            });
        Frames(1);
        return parts.activity;
    }
    // An empty list gives a config of the right type with nothing to play, which is one of the
    // invalid cases tested below.
    static PlentifulPineconesActivityConfig* Rounds(std::vector<PineconeLevelConfig> rounds) {
        auto* config = engine::ConfigAsset::CreateInstance<PlentifulPineconesActivityConfig>();
        config->levelSettings = std::move(rounds);
        return config;
    }

    // Stand-alone objects, one for each size. The activity hands back these same pointers, so
    // comparing pointers is enough to tell which size a cone has.
    engine::SceneObject* small = engine::SceneObject::Create("SmallPine");
    engine::SceneObject* medium = engine::SceneObject::Create("MediumPine");
    engine::SceneObject* large = engine::SceneObject::Create("LargePine");
};

TEST_F(PineconesActivityTest, ASplitHandsTheRemainderToTheFirstCounts) {
    struct Case {
        int value, sizes;
        std::vector<int> counts;
    };
    // Each count gets the whole quotient, and the remainder goes out one by one from the front. 7
    // over 3 is 2 with 1 left, giving 3, 2, 2; 2 over 3 is 0 with 2 left, giving 1, 1, 0. The
    // counts add up to the value again.
    const Case cases[] = {
        {7, 3, {3, 2, 2}}, {5, 2, {3, 2}}, {2, 3, {1, 1, 0}}, {0, 1, {0}}, {9, 3, {3, 3, 3}}};
    for (const auto& c : cases)
        EXPECT_EQ(PlentifulPineconesActivity::ConeFilter_SplitValue(c.value, c.sizes), c.counts)
            << c.value << "/" << c.sizes;
    try {
        PlentifulPineconesActivity::ConeFilter_SplitValue(4, 0);
        // Reached only when nothing was thrown. Without it a missing check for zero sizes would
        // pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Number of sizes should be greater than zero");
    }
}

TEST_F(PineconesActivityTest, ARoundsConesGoLargestFirstToItsSizes) {
    struct Case {
        PineconeLevelConfig round;
        int large, medium, small;
    };
    // Only the sizes a round allows take part in the split. In the second case 5 cones go to two
    // sizes, large 3 and small 2, with no medium. In the third, 2 cones over three sizes run out
    // before small gets one.
    const Case cases[] = {{{1, 7, true, true, true}, 3, 2, 2},
                          {{1, 5, true, false, true}, 3, 0, 2},
                          {{1, 2, true, true, true}, 1, 1, 0},
                          {{1, 4, false, true, false}, 0, 4, 0}};
    for (const auto& c : cases) {
        auto* activity = Make(Rounds({c.round}));
        const auto cones = activity->ConeFilter_GetLevelCones();
        ASSERT_EQ(cones.size(), static_cast<std::size_t>(c.large + c.medium + c.small));
        // Built in the order large, medium, small, so the comparison checks the order of the cones
        // as well as their numbers.
        std::vector<engine::SceneObject*> expected;
        expected.insert(expected.end(), c.large, large);
        expected.insert(expected.end(), c.medium, medium);
        expected.insert(expected.end(), c.small, small);
        EXPECT_EQ(cones, expected) << c.round.conesCount;
    }
}

TEST_F(PineconesActivityTest, AConfigItCannotPlayIsLoggedAndActivationDoesNothing) {
    auto* other =
        engine::ConfigAsset::CreateInstance<Game::Levels::Activities::Config::ActivityConfig>();
    // Two ways to be unplayable: a config of the base type, which lacks the round settings, and
    // one of the right type whose list of rounds is empty.
    for (auto* config :
         std::vector<Game::Levels::Activities::Config::ActivityConfig*>{other, Rounds({})}) {
        // The log is shared by both cases, and the count of exactly one error at the end holds
        // only if it starts empty.
        log.Clear();
        auto* activity = Make(config);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "Invalid config")) << log.Dump();
        activity->Activate();
        EXPECT_FALSE(interaction->IsLocked());
        // No bird is registered, so a search for it would have logged this. Its absence shows that
        // activation stops before it looks for actors.
        EXPECT_FALSE(log.Matches("Unable to find actor"));
        activity->Deactivate();
        // The single error is the one logged while the activity was set up; activating and
        // deactivating add none.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.Dump();
    }
}

TEST_F(PineconesActivityTest, WithoutItsBirdNoRoundStartsAndNothingIsLocked) {
    auto* activity = Make(Rounds({{1, 3, true, true, true}}));
    activity->Activate();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Unable to find actor: actor_bird")) << log.Dump();
    EXPECT_FALSE(interaction->IsLocked());
    Seconds(1);
    // An activation that fails for want of the bird does not use up the first visit, so the first
    // walk is still due later.
    EXPECT_TRUE(activity->FirstActivation());
    EXPECT_TRUE(activity->AllSortableObjects().empty());
    activity->Deactivate();
    activity->Activate();
    // One error for each activation: the second attempt looks for the bird afresh instead of
    // remembering the failure.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2) << log.Dump();
}

TEST_F(PineconesActivityTest, TheFirstWalkHoldsTheTapRouterUntilItEndsThenTheBirdsRoundBegins) {
    auto* bird = Spawn<Game::Interaction::Actors::Actor>("Bird");
    // Has to equal the birdActorName that Make puts in the scene, and the actor must be registered
    // before Activate looks it up.
    bird->SetName("actor_bird");
    level->RegisterActor(bird);
    auto* activity = Make(Rounds({{1, 3, true, true, true}}));
    std::vector<bool> locks;
    // Added after Make, so the list holds only the lock changes that activation causes.
    interaction->AddOnLockChanged([&](bool locked) { locks.push_back(locked); });
    activity->Activate();
    // No time is advanced after Activate, so here the walk begins and ends within the call: one
    // change to locked, then one to free.
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(interaction->Holds().empty());
    EXPECT_FALSE(activity->FirstActivation());
    EXPECT_EQ(activity->CurrentState(), PlentifulPineconesActivity::PineconesState::TreeHit);
    // A second activation while active runs nothing again.
    activity->Activate();
    EXPECT_EQ(locks.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

TEST_F(PineconesActivityTest, ABirdWithoutItsAnchorOrMovementIsLoggedAndNothingStaysLocked) {
    struct Case {
        std::vector<std::pair<std::string, engine::Vector3>> anchors;
        std::vector<std::string> errors;
    };
    // The bird is a bare actor without movement or character components. With both anchors present
    // the activity gets as far as asking for those and names each one missing. With "rest" left
    // out, the missing anchor is reported.
    const Case cases[] = {
        {{{"start", {0, 0, 6}}, {"rest", {3, 0, 6}}},
         {"Unable to get CharacterMovement component from actor: actor_bird",
          "Unable to get CharacterComponent component from actor: actor_bird"}},
        {{{"start", {0, 0, 6}}},
         {"Failed to find anchor with name rest on ActorAnchorsComponent for actor: actor_bird"}},
    };
    // Created once for both cases; a second actor of the same name would make the lookup
    // ambiguous.
    auto* bird = Spawn<Game::Interaction::Actors::Actor>("Bird");
    bird->SetName("actor_bird");
    level->RegisterActor(bird);
    for (const auto& c : cases) {
        log.Clear();
        auto* activity = Make(Rounds({{1, 2, true, false, false}}), [&](auto& scene) {
            scene.birdAnchors = BirdAnchors(c.anchors);
            scene.birdStartAnchor = "start";
            scene.basketRestAnchor = "rest";
            scene.baskets = {MakeBasket(SortableSize::Small, {}, nullptr, false).basket};
        });
        activity->Activate();
        Seconds(1);
        // The pattern ties down only how the message begins, so any text after it is free to
        // change.
        for (const auto& error : c.errors)
            EXPECT_TRUE(log.Matches("^" + error)) << error << "\n" << log.Dump();
        // A bird that cannot move does not hold up the round: the state still reaches TreeHit, and
        // the tap lock is gone both before and after leaving.
        EXPECT_EQ(activity->CurrentState(), PlentifulPineconesActivity::PineconesState::TreeHit);
        EXPECT_FALSE(interaction->IsLocked());
        activity->Deactivate();
        EXPECT_FALSE(interaction->IsLocked());
    }
}

}  // namespace
}  // namespace ForestTests

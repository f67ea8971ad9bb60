// The forest level as the content ships it: the scene loads without a missing service, the
// leader's area starts the pinecone activity, the bird brings the first round's baskets and
// knocks the tree at its animation's null event, and the round's cones drop to be sorted.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "activities/forest/plentiful_pinecones/basket_controller.h"
#include "activities/forest/plentiful_pinecones/i_sortable_basket_object.h"
#include "activities/forest/plentiful_pinecones/plentiful_pinecones_activity.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/touch/touch_input_composite.h"
#include "levels/interaction/level_interaction_system.h"
#include "levels/level/level.h"
#include "tests/kit/world_test.h"

namespace ForestTests {
namespace {

namespace Pinecones = Tamblin::Activities::Forest::PlentifulPinecones;
using Pinecones::PlentifulPineconesActivity;
using State = PlentifulPineconesActivity::PineconesState;

class IntoTheWoodsLevelTest : public testkit::WorldTest {
protected:
    PlentifulPineconesActivity* Load() {
        // The start-up hook that registers it does not run in tests.
        Game::Interaction::Touch::TouchInputComposite::Register();
        MountContent("content");
        EXPECT_TRUE(LoadContentScene("SCN_Pack_IntoTheWoods").IsValid()) << log.Dump();
        Frames(10);
        auto* object = engine::SceneObject::Find("Level/Activities/Activity_Pinecones");
        return object ? object->GetComponent<PlentifulPineconesActivity>() : nullptr;
    }
    static Pinecones::BasketController* Basket(const std::string& size) {
        auto* object = engine::SceneObject::Find(
            "Level/Activities/Activity_Pinecones/Actors/Baskets/Basket_" + size);
        return object ? object->GetComponent<Pinecones::BasketController>() : nullptr;
    }
    int Count(const std::string& pattern) const {
        const std::regex re(pattern);
        int n = 0;
        for (const auto& line : log.Messages())
            if (std::regex_search(line, re)) ++n;
        return n;
    }
    // Where a drag lets go of a cone: inside the basket's grabber, which catches it.
    void Put(Pinecones::ISortableBasketObject* cone, Pinecones::BasketController* basket) {
        cone->Transform()->SetPosition(basket->transform()->position() +
                                       engine::Vector3(0, 0.3f, -0.5f));
        Seconds(1);
    }
};

TEST_F(IntoTheWoodsLevelTest, TheBirdBringsTheFirstRoundsBasketsAndItsKnockDropsTheCones) {
    auto* activity = Load();
    ASSERT_NE(activity, nullptr) << log.Dump();
    EXPECT_TRUE(world.contentErrors().empty());
    EXPECT_TRUE(log.Has("[Level::ActivateActivity] (itw_pinecones)")) << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::ConeFilter; }, 60))
        << log.Dump();
    // Round one: the small and large baskets stand at their places, one cone of each drops.
    auto* small = Basket("Small");
    auto* medium = Basket("Medium");
    auto* large = Basket("Large");
    EXPECT_TRUE(small->IsActive());
    EXPECT_FALSE(medium->IsActive());
    EXPECT_TRUE(large->IsActive());
    // The knock, started once at the tree, wobbled the trees at its null event.
    EXPECT_EQ(Count("PlaySound \"SFX_ITW_BirdKick\""), 1) << log.Dump();
    EXPECT_EQ(Count("PlaySound \"SFX_ITW_TreeWobble\""), 1) << log.Dump();
    Seconds(3);
    const auto cones = activity->AllSortableObjects();
    ASSERT_EQ(cones.size(), 2u);
    Pinecones::ISortableBasketObject* largeCone = cones[0];
    Pinecones::ISortableBasketObject* smallCone = cones[1];
    ASSERT_EQ(largeCone->GetSortableSize(), Pinecones::SortableSize::Large);
    // Dropped from the tree: on the floor, or on the other cone when both fell from one tree.
    EXPECT_LT(largeCone->Transform()->position().y, 0.7f);

    // The large cone put in the small basket is caught, sounds wrong and flies out, pickable.
    Put(largeCone, small);
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_ITW_PineIncorrect\"")) << log.Dump();
    Seconds(1.5);
    EXPECT_EQ(largeCone->State(), Pinecones::SortableBasketObjectStates::PickableByActors);
    EXPECT_FALSE(largeCone->IsSortedInsideTheBasket());
    EXPECT_FALSE(log.Matches("already registered")) << log.Dump();

    // Each in its own basket: the round ends, the flowers bloom, the next round's bird comes
    // for the small and medium baskets.
    Put(largeCone, large);
    EXPECT_TRUE(largeCone->IsSortedInsideTheCorrectBasket());
    EXPECT_TRUE(large->IsFullySorted());
    Put(smallCone, small);
    EXPECT_EQ(activity->CurrentState(), State::Cleanup) << log.Dump();
    EXPECT_TRUE(log.Matches("PlaySound \"SFX_ITW_Flowers\""));
    EXPECT_GE(activity->RewardFlowersShownCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::TreeHit; }, 5));
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::ConeFilter; }, 60))
        << log.Dump();
    EXPECT_TRUE(small->IsActive());
    EXPECT_TRUE(medium->IsActive());
    EXPECT_FALSE(large->IsActive());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    EXPECT_FALSE(log.Matches("Unable to find actor: |Invalid config|not properly removed"));
}

TEST_F(IntoTheWoodsLevelTest, LeavingDuringTheFirstWalkFreesTheTapsAndComingBackStartsTheBird) {
    auto* activity = Load();
    ASSERT_NE(activity, nullptr) << log.Dump();
    auto* interaction =
        engine::SceneObject::Find("Level/Systems")
            ->GetComponent<Tamblin::Levels::Systems::Interactions::LevelInteractionSystem>();
    // The heroes walk to their places with the taps held.
    ASSERT_EQ(activity->CurrentState(), State::Initialization);
    ASSERT_TRUE(interaction->IsLocked());
    activity->Deactivate();
    Frames(1);
    EXPECT_FALSE(interaction->IsLocked());
    EXPECT_FALSE(activity->FirstActivation());
    // The walk's end reached no state while the activity was away; coming back enters it once.
    Seconds(8);
    EXPECT_EQ(activity->CurrentState(), State::Initialization);
    activity->Activate();
    EXPECT_EQ(activity->CurrentState(), State::TreeHit);
    EXPECT_FALSE(interaction->IsLocked());
    ASSERT_TRUE(RunUntil([&] { return activity->CurrentState() == State::ConeFilter; }, 60))
        << log.Dump();
    EXPECT_EQ(Count("PlaySound \"SFX_ITW_BirdKick\""), 1) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace ForestTests

// Fishing and swimming: each fishing state's entry flags and its drag start clearing them before
// the drag, the pull's timing and completion action, and the swimmer turning only while still.
#include "sandbox/character/states/fishing_swimming_states.h"

#include <gtest/gtest.h>

#include <functional>

#include "sandbox/character/states/dragging_states.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace {

using namespace engine;
using namespace Tamblin::Character::States;
using F = FishingAnimationStates;
using S = SwimmingAnimationStates;

class FishingTest : public sandboxtest::TokkelTest {
protected:
    // Reads a bool back from the figure's animator.
    bool Flag(Tokkel* figure, const char* name) { return Engine(figure).GetBool(name); }
};

TEST_F(FishingTest, EveryFishingStateClearsItsFlagsOnADragStartBeforeTheDrag) {
    struct Case {
        const char* name;
        // A factory and not a finished state, so that each figure gets an instance of its own.
        std::function<StatePtr()> make;
        // Whether leaving by a drag also lowers HasBite; IsFishing is lowered in each of the ten
        // cases.
        bool clearsBite;
    };
    const std::vector<Case> cases = {
        {"HoldingRodIdle", [] { return std::make_shared<F::FishingHoldingRodIdle>(); }, false},
        {"HoldingCatchIdle", [] { return std::make_shared<F::FishingHoldingCatchIdle>(); }, true},
        {"Idle", [] { return std::make_shared<F::FishingIdle>(); }, false},
        {"HasBiteLoop", [] { return std::make_shared<F::FishingHasBiteLoop>(); }, true},
        {"PickUpRod", [] { return std::make_shared<F::FishingPickUpRod>(); }, false},
        {"HasBite", [] { return std::make_shared<F::FishingHasBite>(); }, true},
        {"BiteTimeout", [] { return std::make_shared<F::FishingBiteTimeout>(); }, true},
        {"PullCatch", [] { return std::make_shared<F::FishingPullCatch>(); }, true},
        {"Collect", [] { return std::make_shared<F::FishingCollect>(); }, false},
        {"Celebrate", [] { return std::make_shared<F::FishingCelebrate>(); }, false},
    };
    for (const auto& c : cases) {
        auto* figure = Figure({}, c.name);
        ASSERT_TRUE(figure->TrySetState(c.make())) << c.name;
        // Both flags are raised by hand after the entry, whatever the state itself set, so a
        // lowered flag must come from the drag's start.
        Engine(figure).SetBool("IsFishing", true);
        Engine(figure).SetBool("HasBite", true);
        BeginDrag(figure->transform()->position());
        // No frame has passed since BeginDrag, so the clearing happens in the drag's start itself;
        // the dragging state is looked for a frame later.
        EXPECT_FALSE(Flag(figure, "IsFishing")) << c.name;
        // For the states that leave the bite alone, the flag must still be up.
        EXPECT_EQ(Flag(figure, "HasBite"), !c.clearsBite) << c.name;
        Frames(1);
        EXPECT_TRUE(In<DraggingState>(figure)) << c.name;
        // The pointer is let go and given two frames, so the next case's drag starts afresh.
        Release();
        Frames(2);
    }
}

TEST_F(FishingTest, EntriesSetTheirFlagsAndTriggersWithTheirResets) {
    auto* figure = Figure();
    ASSERT_TRUE(figure->TrySetState(std::make_shared<F::FishingHoldingRodIdle>()));
    EXPECT_TRUE(Flag(figure, "IsHoldingFishingRod"));
    EXPECT_TRUE(figure->IsIdle());  // an idle of its own kind
    ASSERT_TRUE(figure->TrySetState(std::make_shared<F::FishingPickUpRod>()));
    EXPECT_TRUE(Front(figure).IsSitting());
    EXPECT_TRUE(Engine(figure).IsTriggerSet("PickUp"));
    Seconds(0.2);
    EXPECT_FALSE(Engine(figure).IsTriggerSet("PickUp"));  // reset after 0.15 s
}

TEST_F(FishingTest, APullHandsOverAfterItsClipAndAFifthAndOnlyThenRunsItsAction) {
    auto* figure = Figure();
    // The pull takes its timing from the playing clip, so the test supplies one under the pull's
    // name, 2 seconds long.
    Front(figure).animatorStates.push_back(
        {false, 2.0f, 1.0f, engine::Animator::StringToHash("Fishing-PullCatch"), 0});
    int caught = 0;
    // The first argument is the state that follows the pull, the second the action run on
    // completion.
    ASSERT_TRUE(figure->TrySetState(std::make_shared<F::FishingPullCatch>(
        std::make_shared<F::FishingIdle>(), [&] { ++caught; })));
    // A 2 s clip and a fifth more make 2.4 s: still pulling at 2.35, handed over at 2.45.
    Seconds(2.35);
    EXPECT_TRUE(In<F::FishingPullCatch>(figure));
    Seconds(0.1);
    EXPECT_TRUE(In<F::FishingIdle>(figure));
    EXPECT_EQ(caught, 1);

    ASSERT_TRUE(figure->TrySetState(std::make_shared<F::FishingPullCatch>(
        std::make_shared<F::FishingIdle>(), [&] { ++caught; })));
    // The drag takes the figure out of the pull long before 2.4 s, so the completion action must
    // not run a second time.
    BeginDrag(figure->transform()->position());
    Frames(1);
    Release();
    Frames(2);
    EXPECT_EQ(caught, 1);  // left early: no catch
}

TEST_F(FishingTest, TheSwimmerTurnsToFaceBackOnlyWhileNotWalking) {
    auto* figure = Figure();
    // Starts a quarter turn away from the direction the swimmer is to face, so both staying and
    // turning can be told from `forward`.
    figure->transform()->SetRotation(Quaternion::LookRotation(Vector3::right()));
    ASSERT_TRUE(figure->TrySetState(std::make_shared<S::SwimmingIdleState>()));
    EXPECT_TRUE(Engine(figure).GetBool("IsSwimming"));
    // At a walking speed above zero the heading is left alone for the whole second.
    Front(figure).SetWalkingSpeed(0.5f);
    Seconds(1);
    EXPECT_GT(figure->transform()->forward().x, 0.99f);
    Front(figure).SetWalkingSpeed(0.0f);
    // Once still, it turns round to face along -z within the 3 seconds.
    Seconds(3);
    EXPECT_LT(figure->transform()->forward().z, -0.99f);
}

}  // namespace

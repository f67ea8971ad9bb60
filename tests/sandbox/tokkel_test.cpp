// The toy figure: its creation and inert form, the state gate's rows, commands refused before a
// state is made, the when-idle queue, jumps and seeks to points without reservations left behind,
// the tap's reactions, holding props into its hands, and a change asked for while a state exits.
#include "sandbox/character/tokkel.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/render/renderer.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"
#include "sandbox/character/states/movement_states.h"
#include "sandbox/props/base_prop.h"
#include "sandbox/props/prop_kinds.h"
#include "sandbox/sample/sandbox_reporter.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace {

using namespace engine;
using namespace Tamblin::Character::States;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::AttachPoints::PropHoldPoint;
using Tamblin::Props::BaseProp;
using Tamblin::Props::HoldPosition;

// Adds seats, held props and a flat jump curve to the figure fixture. The tests mostly call
// commands on the figure, then look at the result, the current state and the log.
class FigureTest : public sandboxtest::TokkelTest {
protected:
    // The seat is not made known to a figure here, so each test attaches, reserves or targets it
    // itself. With sit false the point holds a figure without asking it to sit.
    AttachPoint* Seat(const Vector3& at, bool sit = true) {
        auto* seat = Spawn<AttachPoint>("Seat");
        seat->transform()->SetPosition(at);
        seat->SetShouldTriggerSit(sit);
        return seat;
    }
    // A prop held in a hand of that position.
    BaseProp* Hold(Tokkel* figure, HoldPosition position, int mask) {
        // Spawned inactive so that the mask is in place before the prop is activated; the frame
        // that follows lets it start before a hand takes it.
        auto* prop = SpawnInactive<BaseProp>("Prop");
        prop->holdPosition = mask;
        prop->sceneObject()->SetActive(true);
        Frames(1);
        // The first hand with the wanted position takes the prop. The position picks the hand and
        // the mask goes to the prop, so callers choose the two separately.
        for (auto* hand : figure->sceneObject()->GetComponentsInChildren<PropHoldPoint>(true))
            if (hand->HoldPosition() == position) {
                EXPECT_TRUE(hand->Attach(prop));
                break;
            }
        return prop;
    }
    // Zero at both ends, so a jump using it gains no height.
    AnimationCurve Flat() { return AnimationCurve::Linear(0, 0, 1, 0); }
};

TEST_F(FigureTest, AFigureStartsIdleAndOneWithoutAPartIsNamedAndStill) {
    auto* figure = Figure();
    EXPECT_TRUE(In<IdleState>(figure));
    EXPECT_TRUE(figure->IsIdle());

    // Built by hand with touch input but no animator front, and kept inactive until both
    // components are on it, so activation meets the incomplete figure.
    auto* root = SceneObject::Create("Headless");
    root->SetActive(false);
    root->AddComponent<Tamblin::Input::QuillmothTouchInput>();
    auto* broken = root->AddComponent<Tokkel>();
    root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Matches("Tokkel 'Headless' has no animator front")) << log.Dump();
    // The broken figure never gets a first state, so commands have to return false without relying
    // on one.
    EXPECT_EQ(broken->CurrentState(), nullptr);
    EXPECT_FALSE(broken->Laugh());
}

TEST_F(FigureTest, CommandsNeedingAnIdleFigureAreRefusedBeforeAnyStateAndGesturesMeetTheGate) {
    auto* figure = Figure();
    auto* target = Spawn<AttachPoint>("Target")->transform();
    // The laugh keeps the figure busy for one clip, and the refusals below all fall within it.
    ASSERT_TRUE(figure->Laugh());
    EXPECT_FALSE(figure->IsIdle());
    EXPECT_FALSE(figure->Seek(target));
    EXPECT_FALSE(figure->TurnTo(target));
    EXPECT_FALSE(figure->Flee(target));
    EXPECT_FALSE(figure->Wander(1));
    EXPECT_FALSE(figure->Fart());  // not idle
    // The refused commands must not have disturbed the laugh that was already running.
    EXPECT_TRUE(In<LaughingState>(figure));
    Seconds(kClip + 0.1);
    EXPECT_TRUE(figure->IsIdle());

    // No agent: Flee, Wander and FollowPath refuse, Seek walks straight.
    EXPECT_FALSE(figure->Flee(target));
    EXPECT_FALSE(figure->FollowPath());
    // Moved 5 units away so that the seek is still under way when its state is checked; one
    // already in reach would complete on entry.
    target->SetPosition({5, 0, 0});
    EXPECT_TRUE(figure->Seek(target));
    EXPECT_TRUE(In<DefaultSeekState>(figure));
}

TEST_F(FigureTest, SittingAndHoldingDecideTheGatesRows) {
    auto* figure = Figure();
    auto* seat = Seat({0, 0, 0});
    figure->AttachToPoint(seat);
    Frames(1);
    ASSERT_TRUE(figure->IsAttached());
    ASSERT_TRUE(figure->IsSitting());
    auto* target = Spawn<AttachPoint>("Far")->transform();
    target->SetPosition({5, 0, 0});
    // Seated, the figure refuses to walk, turn or laugh but does accept a wave, which becomes the
    // sitting version.
    EXPECT_FALSE(figure->Seek(target));
    EXPECT_FALSE(figure->TurnTo(target));
    EXPECT_FALSE(figure->Laugh());
    EXPECT_TRUE(figure->WaveAt());
    EXPECT_TRUE(In<SittingWavingState>(figure));
    Seconds(kClip + 0.1);
    figure->Detach();
    // The sitting flag is reset by hand after the detach, so that the next rows are decided by the
    // held prop alone.
    Front(figure).SetIsSitting(false);

    Hold(figure, HoldPosition::LeftHand, 1 | 2);
    EXPECT_EQ(figure->NumPropsHeld(), 1);
    EXPECT_FALSE(figure->IsHoldingTwoHandedProp());
    EXPECT_FALSE(figure->Laugh());
    EXPECT_FALSE(figure->JumpTo(target, 1, Flat()));
    // One held prop is enough to refuse the laugh and the jump, but a celebration is refused only
    // for a prop that takes both hands, as the last check of this test shows.
    EXPECT_TRUE(figure->Celebrate());  // one hand: accepted
    Seconds(kClip + 0.1);

    // The first figure still holds its prop, so each further case gets a figure of its own, 3
    // units to one side.
    auto* other = Figure({3, 0, 0}, "Other");
    Hold(other, HoldPosition::LeftHand, 4 | 1);
    EXPECT_EQ(other->NumPropsHeld(), 1);
    auto* both = Figure({-3, 0, 0}, "Both");
    // The test builds the hold point for both hands itself: the position and the owning figure are
    // set, and it is parented to that figure before the box is attached.
    auto* bothHand = SceneObject::Create("BothHands")->AddComponent<PropHoldPoint>();
    bothHand->holdPosition = HoldPosition::BothHands;
    bothHand->target = both;
    bothHand->transform()->SetParent(both->transform(), false);
    auto* box = SpawnInactive<BaseProp>("Box");
    box->holdPosition = 4;
    box->sceneObject()->SetActive(true);
    Frames(1);
    ASSERT_TRUE(bothHand->Attach(box));
    EXPECT_TRUE(both->IsHoldingTwoHandedProp());
    EXPECT_FALSE(both->Celebrate());
}

TEST_F(FigureTest, InAirOnlyAboveAHundredthAndNeverWhileAttached) {
    auto* figure = Figure();
    // Half of the hundredth that counts as being in the air, so such a small offset still passes
    // for standing.
    figure->transform()->SetPosition({0, 0.005f, 0});
    EXPECT_FALSE(figure->IsInAir());
    figure->transform()->SetPosition({0, 2, 0});
    EXPECT_TRUE(figure->IsInAir());
    // The shelf is at the figure's own height and does not make it sit, so the attachment alone
    // has to account for the changed answer.
    auto* shelf = Seat({0, 2, 0}, false);
    figure->AttachToPoint(shelf);
    EXPECT_FALSE(figure->IsInAir());
}

TEST_F(FigureTest, WhenIdleRunsAtOnceOnAnIdleFigureInTheFirstIdleFrameOtherwiseAndOnceAnAction) {
    auto* figure = Figure();
    int runs = 0;
    // An idle action is made from an object and one of its methods, so two made from the same pair
    // can be recognised as the same action.
    struct Counter {
        int* runs;
        void Count() { ++*runs; }
    } counter{&runs};
    figure->WhenIdle(Tokkel::IdleAction(&counter, &Counter::Count));
    EXPECT_EQ(runs, 1);  // within the call

    ASSERT_TRUE(figure->Laugh());
    figure->WhenIdle(Tokkel::IdleAction(&counter, &Counter::Count));
    figure->WhenIdle(Tokkel::IdleAction(&counter, &Counter::Count));
    Frames(3);
    // The laugh is still running, so neither request has been carried out and the count is that of
    // the first call.
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    Frames(1);
    // One run from the idle call and one from the queue: two equal requests made during the laugh
    // add 1, not 2.
    EXPECT_EQ(runs, 2);  // queued once
}

TEST_F(FigureTest, AJumpToAPointReservesItAttachesOnArrivalAndLeavesNoReservationBehind) {
    auto* figure = Figure();
    auto* seat = Seat({0, 0, 0});
    figure->AttachToPoint(seat);
    Frames(1);
    auto* taken = Seat({2, 0, 0});
    // Another figure holds the reservation, so the jump must be refused and must not put this
    // figure's name on the seat.
    taken->ReserveFor(Figure({5, 0, 0}, "Other"));
    EXPECT_FALSE(figure->JumpToAttachPoint(taken, 1, Flat()));
    EXPECT_FALSE(taken->IsReservedFor(figure));

    auto* next = Seat({-2, 0, 0});
    ASSERT_TRUE(figure->JumpToAttachPoint(next, 0.5f, Flat()));
    EXPECT_FALSE(figure->IsAttached());  // off the old seat at once
    EXPECT_TRUE(next->IsReservedFor(figure));
    ASSERT_TRUE(RunUntil([&] { return figure->IsAttached(); }, 3));
    EXPECT_EQ(figure->CurrentAttachPoint(), next);
    // The reservation covers only the way to the seat; once the figure is attached it is given up.
    EXPECT_FALSE(next->IsReservedFor(figure));

    // Interrupted: the reservation goes with the state.
    figure->Detach();
    Frames(1);
    auto* third = Seat({4, 0, 0});
    ASSERT_TRUE(figure->JumpToAttachPoint(third, 1, Flat()));
    // Replacing the jump from outside skips its arrival, so leaving the state has to free the
    // point. Otherwise the seat would stay blocked for others.
    ASSERT_TRUE(figure->TrySetState(std::make_shared<IdleState>()));
    EXPECT_FALSE(third->IsReservedFor(figure));
    EXPECT_TRUE(third->IsAvailable());

    // A duration of zero is refused and logged before a jump is started.
    EXPECT_FALSE(figure->JumpTo(third->transform(), 0, Flat()));
    EXPECT_TRUE(log.Matches("Duration cannot be less than or equal to zero")) << log.Dump();
}

TEST_F(FigureTest, TapsWaveWhenSittingDrawOtherwiseAndAreClaimedByAHeldProp) {
    auto* figure = Figure();
    // Press and lift follow each other with no frame between, so the reaction must be set inside
    // the pointer-up call for the state checks after it to hold.
    auto tap = [&] {
        Press(figure->transform()->position());
        input->OnPointerUp(*pointer);
    };
    int farts = 0, laughs = 0, waves = 0;
    for (int i = 0; i < 60; ++i) {
        tap();
        // Each check adds 1 or 0, so the three counts sum to 60 only if every tap led to exactly
        // one of these states.
        farts += In<FartingState>(figure);
        laughs += In<LaughingState>(figure);
        waves += In<WavingState>(figure);
        ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    }
    EXPECT_EQ(farts + laughs + waves, 60);
    EXPECT_GT(farts, 0);
    // The draw is uneven: over 60 taps farting must turn up, but less often than either laughing
    // or waving.
    EXPECT_GT(laughs, farts);
    EXPECT_GT(waves, farts);

    figure->AttachToPoint(Seat({0, 0, 0}));
    Frames(1);
    tap();
    EXPECT_TRUE(In<SittingWavingState>(figure));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    figure->Detach();
    Front(figure).SetIsSitting(false);

    Hold(figure, HoldPosition::RightHand, 2);
    tap();
    EXPECT_TRUE(In<IdleState>(figure));  // the carried prop claims the tap
}

TEST_F(FigureTest, PropsInBothHandsGiveTwoHoldersAndReleasingOneKeepsTheOther) {
    auto* figure = Figure();
    auto* left = Hold(figure, HoldPosition::LeftHand, 1);
    Hold(figure, HoldPosition::RightHand, 2);
    EXPECT_EQ(figure->NumPropsHeld(), 2);
    EXPECT_TRUE(figure->IsHoldingLeftHandProp());
    EXPECT_TRUE(figure->IsHoldingRightHandProp());
    EXPECT_EQ(figure->HeldProps().size(), 2u);
    // Detaching from the prop's side must clear the figure's left hand too and leave the right one
    // as it was.
    left->Detach();
    EXPECT_EQ(figure->NumPropsHeld(), 1);
    EXPECT_FALSE(figure->IsHoldingLeftHandProp());
    EXPECT_TRUE(figure->IsHoldingRightHandProp());

    // A null prop is answered with null and a warning.
    EXPECT_EQ(figure->GetHoldPointFor(nullptr), nullptr);
    EXPECT_TRUE(log.Has(LogType::Warning,
                        "[Tokkel::GetHoldPointFor] Attempting to get Hold Point for a NULL prop. "
                        "Get right."));
}

TEST_F(FigureTest, FoodIsEatenByTapsUntilConsumedAndATapWhileEatingIsClaimed) {
    auto* figure = Figure();
    auto* prop = SpawnInactive<BaseProp>("Cookie");
    prop->holdPosition = 2;
    auto* food = prop->sceneObject()->AddComponent<Tamblin::Props::Food>();
    // Two bites are needed, so the first meal leaves the cookie in the hand and the second uses it
    // up.
    food->numBitesRequiredToConsume = 2;
    prop->sceneObject()->SetActive(true);
    Frames(1);
    // The reference tells whether the prop still exists. The raw pointer could not be checked once
    // the prop has been destroyed.
    engine::Ref<BaseProp> cookie = prop;
    // The hand is looked up here because Hold would spawn a prop of its own without the food on
    // it.
    for (auto* hand : figure->sceneObject()->GetComponentsInChildren<PropHoldPoint>(true))
        if (hand->HoldPosition() == HoldPosition::LeftHand) {
            ASSERT_TRUE(hand->Attach(prop));
        }
    auto tap = [&] {
        Press(figure->transform()->position());
        input->OnPointerUp(*pointer);
    };
    tap();
    EXPECT_TRUE(In<EatingState>(figure));
    // While it is being eaten the prop takes no touches; it becomes touchable again when the meal
    // ends.
    EXPECT_FALSE(prop->IsTouchable());
    tap();  // claimed, nothing else
    EXPECT_TRUE(In<EatingState>(figure));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    // The second tap fell into the meal and must not have counted as a bite.
    EXPECT_EQ(food->NumBitesTaken, 1);
    EXPECT_TRUE(prop->IsTouchable());
    tap();
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    // One more frame lets the destruction of the eaten prop take effect.
    Frames(1);
    EXPECT_EQ(food->NumBitesTaken, 2);
    EXPECT_FALSE(cookie);  // eaten up: destroyed
    EXPECT_FALSE(figure->IsHoldingLeftHandProp());
}

// Hands over to a jump, which the gate refuses while the figure holds a prop.
class HandOverToJump : public AbstractTokkelState {
public:
    HandOverToJump(engine::Transform* target, int* updates) : target_(target), updates_(updates) {}

protected:
    void HandleUpdate(float) override {
        // Counts how often the state's own work runs, which shows whether it is repeated after the
        // hand-over has been asked for.
        ++*updates_;
        ExitWith(std::make_shared<JumpingState>(target_, 1.0f, AnimationCurve::Linear(0, 0, 1, 0),
                                                1.0f, nullptr, nullptr));
    }

private:
    engine::Transform* target_;
    int* updates_;
};

TEST_F(FigureTest, ARefusedSuccessorIsRetriedEveryFrameWithoutTheOldStatesWork) {
    auto* figure = Figure();
    auto* prop = Hold(figure, HoldPosition::RightHand, 2);
    int updates = 0;
    auto* target = Spawn<AttachPoint>("Spot")->transform();
    ASSERT_TRUE(figure->TrySetState(std::make_shared<HandOverToJump>(target, &updates)));
    // The first frame runs the update and asks for the jump. The other four only offer the refused
    // jump again, so the count stays at 1.
    Frames(5);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(In<JumpingState>(figure));
    prop->Detach();
    // With the prop gone the waiting jump is accepted at the next try, without a new request.
    Frames(1);
    EXPECT_TRUE(In<JumpingState>(figure));
}

TEST_F(FigureTest, AChangeAskedWhileAStateExitsIsAppliedOnceThatChangeIsDone) {
    auto* figure = Figure();
    int completions = 0;
    auto* target = Spawn<AttachPoint>("Spot")->transform();
    target->SetPosition({0.2f, 0, 0});
    // A seek already within reach completes on entry; its completion, run in its exit, asks
    // for a celebration.
    ASSERT_TRUE(figure->Seek(target, 1.0f, false, [&] {
        ++completions;
        EXPECT_TRUE(
            figure->TrySetState(std::make_shared<CelebratingState>(std::make_shared<IdleState>())));
    }));
    Frames(1);
    // The completion must not run a second time on account of the change it asked for.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(In<CelebratingState>(figure));
}

TEST_F(FigureTest, TheSamplesReporterLogsEachChangeByClassAndSendsTheWandererOff) {
    auto* figure = Figure();
    auto* animal = Figure({4, 0, 0}, "Animal");
    // Wander refuses a figure that has no agent, so the animal needs one before the reporter can
    // send it off.
    auto* agent = animal->sceneObject()->AddComponent<Tamblin::Character::AI::SteeredAiAgent>();
    agent->SetIgnoreBounds(true);
    auto* reporter = Spawn<Tamblin::Sandbox::Sample::SandboxReporter>("Reporter");
    reporter->figures = {figure, animal};
    reporter->wanderer = animal;
    // A frame passes while both figures are idle, so the first change reported starts from
    // IdleState.
    Frames(1);
    ASSERT_TRUE(figure->Laugh());
    Frames(1);
    EXPECT_TRUE(log.Has("[SandboxReporter] Figure: IdleState -> LaughingState")) << log.Dump();
    // Called directly here. It starts the wanderer, and the frame after it lets the change be
    // reported.
    reporter->HandlePlayroomCurrent();
    Frames(1);
    EXPECT_TRUE(log.Has("[SandboxReporter] Animal: IdleState -> WanderState")) << log.Dump();
}

}  // namespace

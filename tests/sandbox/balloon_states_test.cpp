// A figure with balloons: the count driving float, slow fall and idle; the five balloon states'
// entries, arm lifts, turns and successors; a figure without the behaviour.
#include "sandbox/character/states/balloon_states.h"

#include <gtest/gtest.h>

#include "sandbox/character/balloon_holding_behavior.h"
#include "sandbox/props/balloon.h"
#include "sandbox/props/base_prop.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace {

using namespace engine;
using namespace Tamblin::Character::States;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::AttachPoints::PropHoldPoint;
using Tamblin::Character::AnimationId;
using Tamblin::Character::BalloonHoldingBehavior;
using Tamblin::Props::Balloon;
using Tamblin::Props::BaseProp;
using Tamblin::Props::HoldPosition;

class BalloonStatesTest : public sandboxtest::TokkelTest {
protected:
    // The figure is already complete when the behaviour is added, so it is switched off and on
    // around it. The frame lets the behaviour start before a balloon is given.
    Tokkel* BalloonFigure() {
        auto* figure = Figure();
        figure->sceneObject()->SetActive(false);
        holder = figure->sceneObject()->AddComponent<BalloonHoldingBehavior>();
        figure->sceneObject()->SetActive(true);
        Frames(1);
        return figure;
    }
    // Inactive children are searched too, and the first match wins. The result is null when no
    // hand has the position, so ask only for positions the figure has.
    PropHoldPoint* Hand(Tokkel* figure, HoldPosition position) {
        for (auto* hand : figure->sceneObject()->GetComponentsInChildren<PropHoldPoint>(true))
            if (hand->HoldPosition() == position) return hand;
        return nullptr;
    }
    BaseProp* MakeBalloon() {
        auto* prop = SpawnInactive<BaseProp>("Balloon");
        // Two bits, so that the same prop fits the right hand and the left; Give uses it for both.
        prop->holdPosition = 1 | 2;
        prop->sceneObject()->AddComponent<Balloon>();
        prop->sceneObject()->SetActive(true);
        Frames(1);
        return prop;
    }
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns one.
    BaseProp* Give(Tokkel* figure, HoldPosition position) {
        auto* balloon = MakeBalloon();
        EXPECT_TRUE(Hand(figure, position)->Attach(balloon));
        return balloon;
    }
    BalloonHoldingBehavior* holder = nullptr;
};

TEST_F(BalloonStatesTest, OneBalloonIdlesLiftingTheArmFullyAndASecondFloatsToTheFloatHeight) {
    auto* figure = BalloonFigure();
    Give(figure, HoldPosition::RightHand);
    EXPECT_EQ(holder->NumBalloonsHeld(), 1);
    EXPECT_TRUE(In<IdleWithBalloonState>(figure));
    // The balloon's own hand code reaches the new state: the first lifts its arm all the way.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Engine(figure).GetFloat(AnimationId::RightArmLiftAmountId), 1.0f);
    input->TriggerItemDraggedOn(1);  // a later one: half
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Engine(figure).GetFloat(AnimationId::LeftArmLiftAmountId), 0.5f);

    int floats = 0;
    // Added after the first balloon, so the count covers what the second one starts.
    holder->OnFloatBegin.Add([&](Tokkel*) { ++floats; });
    Give(figure, HoldPosition::LeftHand);
    ASSERT_TRUE(In<FloatWithBalloonState>(figure));
    EXPECT_EQ(floats, 1);
    EXPECT_TRUE(Front(figure).IsSitting());
    // 1.5 units up at 1.5 s a unit.
    Seconds(2.0);
    // The climb takes 1.5 x 1.5 = 2.25 s. At 2.0 s the figure is still below the height, and at
    // 2.4 s it must be hovering.
    EXPECT_LT(figure->transform()->position().y, 1.5f);
    Seconds(0.4);
    auto* state = dynamic_cast<FloatWithBalloonState*>(figure->CurrentState());
    ASSERT_EQ(state->State(), FloatWithBalloonState::FloatState::Hovering);
    // Over 300 frames the hover may drift up to 0.1 to either side of 1.5; the extra 1e-4 is for
    // rounding.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        EXPECT_NEAR(figure->transform()->position().y, 1.5f, 0.1f + 1e-4f);
    }
}

TEST_F(BalloonStatesTest, LettingGoMidAirSinksSlowlyWithOneAndFallsWithNone) {
    auto* figure = BalloonFigure();
    auto* first = Give(figure, HoldPosition::RightHand);
    auto* second = Give(figure, HoldPosition::LeftHand);
    // Longer than the climb of 2.25 s, so the balloon is let go at full height with room to sink.
    Seconds(3);
    ASSERT_TRUE(In<FloatWithBalloonState>(figure));
    second->Detach();
    ASSERT_TRUE(In<FallingWithBalloonState>(figure));
    // The slow fall is entered without the trigger "Fall".
    EXPECT_FALSE(Engine(figure).IsTriggerSet("Fall"));
    const float y = figure->transform()->position().y;
    Seconds(0.5);
    // Distance from rest is half the acceleration times the time squared: 0.5 x 2 x 0.25 = 0.25
    // units in half a second. The tolerance allows for stepping by frames.
    EXPECT_NEAR(y - figure->transform()->position().y, 0.5f * 2.0f * 0.25f, 0.05f);
    // With no balloon left the slow fall gives way at once to the ordinary one, which ends in
    // idling.
    first->Detach();
    EXPECT_TRUE(In<FallingState>(figure));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 5));
}

TEST_F(BalloonStatesTest, ASlowFallLandsIntoAHopTurnAndIdlesWithItsBalloon) {
    auto* figure = BalloonFigure();
    Give(figure, HoldPosition::RightHand);
    // From 1 unit up, at 2 units per second squared, the ground is about 1 s away, well within the
    // 5 s allowed below.
    figure->transform()->SetPosition({0, 1, 0});
    // The state is given the rotation to end in; facing back along z leaves a turn to make on
    // landing.
    ASSERT_TRUE(figure->TrySetState(
        std::make_shared<FallingWithBalloonState>(Quaternion::LookRotation(Vector3::back()))));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 5));
    EXPECT_TRUE(In<IdleWithBalloonState>(figure));
    EXPECT_FLOAT_EQ(figure->transform()->position().y, 0.0f);
}

TEST_F(BalloonStatesTest, ASeatedFigureTakingASecondBalloonLeavesItsSeatToFloat) {
    auto* figure = BalloonFigure();
    auto* seat = Spawn<AttachPoint>("Seat");
    // Makes the point a seat, so that attaching to it sits the figure down.
    seat->SetShouldTriggerSit(true);
    figure->AttachToPoint(seat);
    Frames(1);
    ASSERT_TRUE(figure->IsAttached());
    Give(figure, HoldPosition::RightHand);
    Give(figure, HoldPosition::LeftHand);
    // Floating and being attached exclude each other: the figure has to leave the point, or it
    // would stay tied to the seat while it rises.
    EXPECT_FALSE(figure->IsAttached());
    EXPECT_TRUE(In<FloatWithBalloonState>(figure));
}

TEST_F(BalloonStatesTest, AThirdBalloonActsAsTwoAndADragEndStillFloats) {
    // The callback puts a third hand under the root. It shares RightHand with an existing one, so
    // the hands are then reached by index: Hand would return the first match both times.
    auto* figure = Figure({}, "Figure", [](SceneObject* root) {
        auto* point = SceneObject::Create("ThirdHand");
        point->transform()->SetParent(root->transform(), false);
        point->AddComponent<PropHoldPoint>()->holdPosition = HoldPosition::RightHand;
    });
    figure->sceneObject()->SetActive(false);
    holder = figure->sceneObject()->AddComponent<BalloonHoldingBehavior>();
    figure->sceneObject()->SetActive(true);
    Frames(1);
    std::vector<PropHoldPoint*> hands;
    // Every hand is pointed at this figure, the added one included, so that each balloon is
    // reported to the same owner.
    for (auto* hand : figure->sceneObject()->GetComponentsInChildren<PropHoldPoint>(true)) {
        hand->target = figure;
        hands.push_back(hand);
    }
    ASSERT_EQ(hands.size(), 3u);
    int floats = 0;
    holder->OnFloatBegin.Add([&](Tokkel*) { ++floats; });
    ASSERT_TRUE(hands[0]->Attach(MakeBalloon()));
    ASSERT_TRUE(hands[1]->Attach(MakeBalloon()));
    EXPECT_TRUE(In<FloatWithBalloonState>(figure));
    // A figure only takes a prop while idle: a third reaches it once it idles again, and leaves
    // its state as it is.
    ASSERT_TRUE(figure->TrySetState(std::make_shared<IdleWithBalloonState>()));
    ASSERT_TRUE(hands[2]->Attach(MakeBalloon()));
    EXPECT_EQ(holder->NumBalloonsHeld(), 3);
    EXPECT_TRUE(In<IdleWithBalloonState>(figure));
    // Still one: the third balloon raised the count to 3 without starting another float.
    EXPECT_EQ(floats, 1);

    // Picked up and let go in the air: the drag's end has a successor for three as for two.
    const Vector3 at = figure->transform()->position() + Vector3{0, 0.5f, 0};
    BeginDrag(at);
    Frames(1);
    ASSERT_TRUE(In<DraggingWithBalloonState>(figure));
    MoveTo(at + Vector3{0.5f, 0.5f, 0});
    Frames(2);
    Release();
    Frames(1);
    EXPECT_TRUE(In<FloatWithBalloonState>(figure));
}

TEST_F(BalloonStatesTest, WithoutTheBehaviourTheStatesSaySoAndGoOn) {
    auto* figure = Figure();
    // The change of state goes through in spite of the missing behaviour. The error is the only
    // sign, and the figure still counts as idle.
    ASSERT_TRUE(figure->TrySetState(std::make_shared<IdleWithBalloonState>()));
    EXPECT_TRUE(
        log.Has(LogType::Error, "Balloon holding states require a balloon holding behavior"))
        << log.Dump();
    EXPECT_TRUE(figure->IsIdle());
}

}  // namespace

// The holding side of a capture with a real held side: reservation, attach points, release from
// either side, the one-at-a-time rule and the constraint.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/single_capture_action_performer.h"
#include "tests/interaction/actor_fixture.h"

namespace InteractionTests {
namespace {

namespace Perf = Game::Interaction::Performers;
using Game::Interaction::Affordances::ActorFilter;
using Game::Interaction::Affordances::ActorFilterKind;

// A hero with one capture performer, three attach points and a toy that can be held. The capture
// finds its object by the alias "held", the same alias Context uses, so the two have to change
// together.
class SingleCaptureTest : public ActorFixture {
protected:
    SingleCaptureTest() {
        hero = MakeActorOf<Perf::SingleCaptureActionPerformer>("hero", {"capture"});
        capture = hero->sceneObject()->GetComponent<Perf::SingleCaptureActionPerformer>();
        ActorFilter filter;
        filter.Kind = ActorFilterKind::Alias;
        filter.Alias = "held";
        fixed = Point("fixed");
        oneHand = Point("one hand");
        twoHands = Point("two hands");
        capture->Configure(filter, fixed, oneHand, twoHands);
        // The hero is not passed to Record, so the trace holds only these two lines and tests can
        // compare it whole.
        hero->AddOnActorCaptureStarted([this](IActor*) { trace.push_back("capture started"); });
        hero->AddOnActorCaptureEnded([this](IActor*) { trace.push_back("capture ended"); });
        toy = Toy("toy");
    }
    static engine::Transform* Point(const std::string& name) {
        return engine::SceneObject::Create(name)->transform();
    }
    Actor* Toy(const std::string& name) {
        return MakeActorOf<Perf::SimpleOnCapturedActionPerformer>(name, {"onCaptured"});
    }
    // The held side's performer, for checking its view of the hold against the capturer's.
    static Perf::SimpleOnCapturedActionPerformer* Held(Actor* actor) {
        return actor->sceneObject()->GetComponent<Perf::SimpleOnCapturedActionPerformer>();
    }
    std::shared_ptr<ActionInfo> Context(Actor* held) {
        auto info = Info();
        // With null the info has no "held" entry at all, which is how a test offers the capture
        // nobody to hold.
        if (held) info->Add("held", held, {});
        return info;
    }
    // The pair an affordance performs: the capture, then the object's captured action.
    void Hold(Actor* held) {
        // Fails if the hero is still full or constrained to another object, so each new Hold also
        // proves that the previous one was released. A failure leaves only this helper.
        ASSERT_TRUE(hero->CanPerformAction("capture", Context(held)));
        hero->PerformAction("capture", Context(held));
        held->PerformAction("onCaptured", Context(held));
    }

    Actor* hero = nullptr;
    Perf::SingleCaptureActionPerformer* capture = nullptr;
    engine::Transform* fixed = nullptr;
    engine::Transform* oneHand = nullptr;
    engine::Transform* twoHands = nullptr;
    Actor* toy = nullptr;
};

TEST_F(SingleCaptureTest, HoldsOneObjectAtATimeAndAttachesItToTheCurrentPoint) {
    Hold(toy);
    EXPECT_EQ(trace, (std::vector<std::string>{"capture started"}));
    EXPECT_TRUE(capture->IsFull());
    EXPECT_EQ(capture->Captured(), toy);
    EXPECT_TRUE(capture->IsCapturing("toy"));
    // Names are compared with case.
    EXPECT_FALSE(capture->IsCapturing("Toy"));
    EXPECT_EQ(Held(toy)->Capturer(), capture);
    EXPECT_EQ(Held(toy)->TargetTransform(), fixed);
    EXPECT_FALSE(hero->CanPerformAction("capture", Context(Toy("ball")))) << "already full";
    Actor* other = Toy("ball");
    // Asking for the attach point of an actor that is not the captured one throws instead of
    // returning null.
    EXPECT_THROW(capture->GetTransformForActor(other), std::invalid_argument);
}

// Ending either side ends the other, and the capturer is free again.
TEST_F(SingleCaptureTest, ReleasesFromEitherSide) {
    for (bool fromHeldSide : {true, false}) {
        trace.clear();
        Hold(toy);
        if (fromHeldSide)
            toy->CancelAction("onCaptured");
        else
            hero->CancelAction("capture");
        EXPECT_FALSE(capture->IsPerforming()) << fromHeldSide;
        EXPECT_FALSE(Held(toy)->IsBeingCaptured()) << fromHeldSide;
        // The reservation has to go along with the hold. The next pass holds the same toy again,
        // and Hold would fail if either side were still taken.
        EXPECT_FALSE(Held(toy)->WasDibsCalled()) << fromHeldSide;
        EXPECT_FALSE(capture->IsFull()) << fromHeldSide;
        EXPECT_EQ(trace, (std::vector<std::string>{"capture started", "capture ended"}));
    }
    // Finished raised for the captured action by another party ends the capture as well.
    Hold(toy);
    // The event names no performer, so the capture must be reacting to the action id and status
    // raised on the held actor.
    toy->RaiseActionEvent({nullptr, "onCaptured", ActionStatus::Finished});
    EXPECT_FALSE(capture->IsPerforming());
}

TEST_F(SingleCaptureTest, TheHeldObjectsHoldPositionPicksTheAttachPointAndItStays) {
    struct Case {
        Perf::CapturedHoldPosition position;
        engine::Transform* expected;
    };
    // The rows build on each other, because None keeps the current point: fixed at first, then two
    // hands, still two hands on the second None, then one hand.
    for (const Case& c : std::vector<Case>{{Perf::CapturedHoldPosition::None, fixed},
                                           {Perf::CapturedHoldPosition::TwoHands, twoHands},
                                           {Perf::CapturedHoldPosition::None, twoHands},
                                           {Perf::CapturedHoldPosition::OneHand, oneHand}}) {
        Held(toy)->SetHoldPosition(c.position);
        Hold(toy);
        EXPECT_EQ(Held(toy)->TargetTransform(), c.expected) << static_cast<int>(c.position);
        // Each row needs an empty capture, as a full one refuses the next Hold.
        hero->CancelAction("capture");
    }
    // Switches the point directly, with nothing held; the last row had left it at one hand.
    capture->UseTwoHands();
    EXPECT_EQ(capture->CaptureTransform(), twoHands);
}

TEST_F(SingleCaptureTest, AConstraintAdmitsOnlyItsObjectUntilTheNextFinish) {
    Actor* ball = Toy("ball");
    // Takes the held side's performer, not its actor.
    capture->ConstrainTo(Held(ball));
    EXPECT_TRUE(capture->IsConstraining());
    // The hero is free here, so the refusal comes from the constraint alone.
    EXPECT_FALSE(hero->CanPerformAction("capture", Context(toy)));
    Hold(ball);
    // Finishing the capture drops the constraint too, so the toy is accepted again without a call
    // to Unconstrain.
    hero->CancelAction("capture");
    EXPECT_FALSE(capture->IsConstraining());
    EXPECT_TRUE(hero->CanPerformAction("capture", Context(toy)));
}

TEST_F(SingleCaptureTest, AnObjectThatCannotBeHeldIsLogged) {
    // Serves the right action id, but through a performer that is not an ICapturable.
    Actor* rock = MakeActor("rock", {"onCaptured"});
    // Performed without asking first, so the mismatch shows up inside the capture itself.
    hero->PerformAction("capture", Context(rock));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Expected a ICapturable")) << log.Dump();
    EXPECT_TRUE(capture->IsFull()) << "the found actor stays recorded";
    // A cancel clears the recorded actor even though no held side ever took part.
    hero->CancelAction("capture");
    EXPECT_FALSE(capture->IsFull());
    // The capture is empty by now; it refuses because the context names nobody to hold.
    EXPECT_FALSE(hero->CanPerformAction("capture", Context(nullptr)));
}

}  // namespace
}  // namespace InteractionTests

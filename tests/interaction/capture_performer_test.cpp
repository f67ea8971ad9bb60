/*
 * Checks how an object is reserved, held and released by a capturer. The fixture builds a toy
 * actor with a captured-action performer and a hand that offers a hold point. A capture has a
 * fixed order: CallDibs stores the capturer, PerformAction starts the action and switches the
 * collider states, the following frames move the object to the hold point, and CancelAction
 * releases it and drops the reservation. Status changes and capture events go into one trace, so
 * their relative order can be compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "tests/interaction/actor_fixture.h"

namespace Perf = Game::Interaction::Performers;
using Game::Interaction::Actors::Colliders::CollidersProviderComponent;
using Game::Interaction::Affordances::ColliderStates;

namespace InteractionTests {

// A holding side with one hold point, which answers only for the actor it holds.
class HoldingHand : public TestPerformer, public Perf::ICapturer {
    ENGINE_OBJECT(HoldingHand, TestPerformer)
public:
    engine::Transform* hold = nullptr;
    // The name of the one actor this hand answers for; empty means it holds nobody, and IsFull is
    // derived from that.
    std::string holding;
    int priority = 0;
    // Both bases deal in Actor(), so the call names TestPerformer; without the qualifier the
    // method would call itself.
    IActor* Actor() const override { return TestPerformer::Actor(); }
    int Priority() const override { return priority; }
    void SetPriority(int value) override { priority = value; }
    bool IsCapturing(const std::string& name) const override { return name == holding; }
    bool IsFull() const override { return !holding.empty(); }
    IActor* Captured() const override { return nullptr; }
    engine::Transform* GetTransformForActor(IActor* actor) override {
        // A null actor or another name throws, so a test that captures a different actor must set
        // holding first.
        if (!actor || actor->Name() != holding) throw std::invalid_argument("not held");
        return hold;
    }
    bool IsConstraining() const override { return false; }
    void ConstrainTo(Perf::ICapturable*) override {}
    void Unconstrain() override {}
};

ENGINE_REGISTER(HoldingHand, TestPerformer, "InteractionTests.HoldingHand",
                t.Interface<Perf::ICapturer>())

namespace {

class CapturePerformerTest : public ActorFixture {
protected:
    CapturePerformerTest() {
        auto* go = engine::SceneObject::Create("toy");
        // The object stays inactive until its components are wired and injected, so they do not
        // come to life half set up.
        go->SetActive(false);
        auto* actor = go->AddComponent<Actor>();
        actor->SetName("toy");
        colliders = go->AddComponent<CollidersProviderComponent>();
        colliders->Rigidbody = go->AddComponent<engine::Rigidbody>();
        colliders->MainCollider = go->AddComponent<engine::BoxCollider>();
        colliders->OverlapCollider = go->AddComponent<engine::BoxCollider>();
        held = go->AddComponent<Perf::SimpleOnCapturedActionPerformer>();
        held->SetActionConfig(Action("onCaptured"));
        held->SetCollidersProvider(colliders);
        // The first set applies while captured, the second on release. The flags are main
        // collider, overlap collider, kinematic and gravity, so a captured toy is kinematic with
        // everything else off.
        held->SetColliderStates({false, false, true, false}, {true, true, true, true});
        actor->SetActionPerformers({engine::Ref<Perf::ActionPerformerBase>(held)});
        container.Inject(*actor);
        go->SetActive(true);
        toy = actor;
        Record(toy);
        // These listeners write to the same trace as Record, which lets a test check that captured
        // started follows the Started status.
        toy->AddOnCapturedStarted([this] { trace.push_back("captured started"); });
        toy->AddOnActorCapturedEnded([this](IActor*) { trace.push_back("captured ended"); });

        hand = engine::SceneObject::Create("hand")->AddComponent<HoldingHand>();
        // The hold point is an object of its own, so a test can move it without touching the hand.
        hand->hold = engine::SceneObject::Create("hold")->transform();
        hand->hold->SetPosition({1, 2, 3});
        hand->hold->SetEulerAngles({10, 20, 30});
        hand->holding = "toy";
        hand->priority = 4;
    }

    // The reservation has to come first: the performer takes its capturer from CallDibs and
    // refuses to start without one.
    void Capture() {
        held->CallDibs(hand);
        toy->PerformAction("onCaptured", Info());
    }
    // Empties the trace as it returns it, so each check sees just the events since the one before.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
    // One letter per flag, upper case for on: "moKg" means both colliders off, kinematic on,
    // gravity off.
    static std::string Show(const ColliderStates& s) {
        return std::string(s.MainColliderOn ? "M" : "m") + (s.OverlapColliderOn ? "O" : "o") +
               (s.IsKinematic ? "K" : "k") + (s.IsGravityEnabled ? "G" : "g");
    }

    Actor* toy = nullptr;
    CollidersProviderComponent* colliders = nullptr;
    Perf::SimpleOnCapturedActionPerformer* held = nullptr;
    HoldingHand* hand = nullptr;
};

TEST_F(CapturePerformerTest, ACaptureReservesFollowsTheHoldPointAndReleasesEverything) {
    // A reservation is visible on the performer and through the actor, but does not count as a
    // capture yet.
    held->CallDibs(hand);
    EXPECT_TRUE(held->WasDibsCalled());
    EXPECT_TRUE(toy->WasDibsCalledForAction("onCaptured"));
    EXPECT_FALSE(held->IsBeingCaptured());

    toy->PerformAction("onCaptured", Info());
    EXPECT_EQ(Take(), (std::vector<std::string>{"toy onCaptured PreStart", "toy onCaptured Started",
                                                "captured started"}));
    EXPECT_TRUE(held->IsBeingCaptured());
    EXPECT_EQ(held->Capturer(), hand);
    EXPECT_EQ(held->CapturerPriority(), 4);
    EXPECT_EQ(Show(colliders->GetColliderStates()), "moKg");
    // A second capturer cannot start its captured action meanwhile.
    EXPECT_FALSE(toy->CanPerformAction("onCaptured", Info()));

    Frames(1);
    EXPECT_EQ(held->transform()->position(), engine::Vector3(1, 2, 3));
    // The hold point moves after the capture, so this shows that the position is followed frame by
    // frame and not copied once at the start.
    hand->hold->SetPosition({-4, 0, 2});
    Frames(1);
    EXPECT_EQ(held->transform()->position(), engine::Vector3(-4, 0, 2));

    // The capturer lets go by cancelling: the object is free, unreserved, released.
    toy->CancelAction("onCaptured");
    EXPECT_EQ(Take(), (std::vector<std::string>{"toy onCaptured Finished", "captured ended"}));
    EXPECT_FALSE(held->IsBeingCaptured());
    EXPECT_FALSE(held->WasDibsCalled());
    EXPECT_EQ(held->Capturer(), nullptr);
    EXPECT_EQ(held->TargetTransform(), nullptr);
    EXPECT_EQ(Show(colliders->GetColliderStates()), "MOKG");
    // The toy must stay at (-4, 0, 2), its last followed position, now that the link to the hold
    // point is gone.
    hand->hold->SetPosition({9, 9, 9});
    Frames(1);
    EXPECT_EQ(held->transform()->position(), engine::Vector3(-4, 0, 2));
    EXPECT_TRUE(toy->CanPerformAction("onCaptured", Info()));
}

TEST_F(CapturePerformerTest, AStartWithoutReservationLogsAndReportsNothing) {
    toy->PerformAction("onCaptured", Info());
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "Attempting OnCapturedActionPerformerBase while _capturer was null."));
    // A "PreStart" line would pass, as it does not contain "Started"; what must not appear is the
    // status that reports a real start.
    for (const auto& line : Take()) EXPECT_EQ(line.find("Started"), std::string::npos) << line;
    EXPECT_FALSE(held->IsPerforming());

    // A reservation undone before the capture leaves the object free.
    held->CallDibs(hand);
    // Undoing the reservation also clears the stored capturer, so a later start cannot pick up the
    // old hand.
    held->UncallDibs();
    EXPECT_FALSE(toy->WasDibsCalledForAction("onCaptured"));
    EXPECT_EQ(held->Capturer(), nullptr);
}

TEST_F(CapturePerformerTest, FollowingTakesOffsetsAndFixedAnglesAxisByAxis) {
    struct Case {
        const char* name;
        std::function<void(Perf::SimpleOnCapturedActionPerformer*)> setUp;
        engine::Vector3 position;
        engine::Vector3 angles;
    };
    const std::vector<Case> cases = {
        {"plain", [](auto*) {}, {1, 2, 3}, {10, 20, 30}},
        {"fixed y",
         [](auto* p) {
             // Only y is fixed: it becomes 0, while x and z keep the 10 and 30 of the hold point.
             p->SetCustomRotation(false, true, false, {0, 0, 0});
         },
         {1, 2, 3},
         {10, 0, 30}},
        {"offsets",
         [](auto* p) {
             p->SetCustomPositionOffset(true, {0, 1, 0});
             p->SetCustomRotationOffset(true, {5, 5, 5});
             // A fixed axis ignores the rotation offset. x is 40 and not 45, while y is 20 + 5 =
             // 25 and z is 30 + 5 = 35. The position offset adds 1 to y, giving (1, 3, 3).
             p->SetCustomRotation(true, false, false, {40, 0, 0});
         },
         {1, 3, 3},
         {40, 25, 35}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same performer serves every case, so its settings are reset first, or the fixed y of
        // one case would carry into the next.
        held->SetCustomPositionOffset(false, {});
        held->SetCustomRotation(false, false, false, {});
        held->SetCustomRotationOffset(false, {});
        c.setUp(held);
        Capture();
        Frames(1);
        EXPECT_EQ(held->transform()->position(), c.position);
        // Rotations are compared by the angle between them, since converting Euler angles leaves
        // small rounding differences.
        EXPECT_TRUE(engine::Quaternion::Angle(held->transform()->rotation(),
                                              engine::Quaternion::Euler(c.angles)) < 0.01f);
        // Frees the toy and its reservation; the next pass could not start the action while this
        // one was running.
        toy->CancelAction("onCaptured");
    }

    // Not following, or following nothing: the object stays where the capture left it.
    held->transform()->SetPosition({7, 7, 7});
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (auto setUp : {+[](Perf::SimpleOnCapturedActionPerformer* p) { p->SetFollowTarget(false); },
                       +[](Perf::SimpleOnCapturedActionPerformer* p) {
                           // Undoes the setting of the first case, so DoNothing alone is what
                           // keeps the object still.
                           p->SetFollowTarget(true);
                           p->ChangePositionTarget(Perf::PositionTarget::DoNothing);
                       }}) {
        setUp(held);
        Capture();
        Frames(2);
        EXPECT_EQ(held->transform()->position(), engine::Vector3(7, 7, 7));
        toy->CancelAction("onCaptured");
    }
}

TEST_F(CapturePerformerTest, TheActorTargetMovesTheActorsTransform) {
    // The performer on a child: the actor's own object follows, the child comes along.
    auto* go = engine::SceneObject::Create("wheel");
    go->SetActive(false);
    auto* actor = go->AddComponent<Actor>();
    actor->SetName("wheel");
    auto* child = engine::SceneObject::Create("grip");
    // The grip sits one unit above the wheel in local space, so the two positions differ and it is
    // clear which object was moved to the hold point.
    child->transform()->SetParent(go->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    auto* performer = child->AddComponent<Perf::SimpleOnCapturedActionPerformer>();
    performer->SetActionConfig(Action("onCaptured"));
    performer->ChangePositionTarget(Perf::PositionTarget::Actor);
    actor->SetActionPerformers({engine::Ref<Perf::ActionPerformerBase>(performer)});
    container.Inject(*actor);
    go->SetActive(true);
    // The hand throws for any actor other than the one it names, and the fixture set it to toy.
    hand->holding = "wheel";
    performer->CallDibs(hand);
    actor->PerformAction("onCaptured", Info());
    Frames(1);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1, 2, 3));
    // The child's world position is the parent's plus its local offset turned by the hold
    // rotation, so this also checks that the wheel took over the rotation.
    EXPECT_EQ(child->transform()->position(),
              engine::Vector3(1, 2, 3) + hand->hold->rotation() * engine::Vector3(0, 1, 0));
}

TEST_F(CapturePerformerTest, AnUnknownPositionTargetIsOneErrorPerCapture) {
    held->ChangePositionTarget(static_cast<Perf::PositionTarget>(7));
    Capture();
    // Five frames pass but one exception is logged: after the first failure the same capture does
    // not raise it again.
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1) << log.Dump();
    EXPECT_TRUE(log.Matches("Unrecognized _positionTarget: 7"));
    toy->CancelAction("onCaptured");
    // A new capture tries the target afresh and fails once more. The log is not cleared in
    // between, so the total becomes 2.
    Capture();
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2) << log.Dump();
}

}  // namespace
}  // namespace InteractionTests

// A visiting figure's way in, wait, time-out and way out; figures crowding each other fleeing
// once free, the flight queued once however long the contact lasts.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/character/abstract_cameo_tokkel.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/movement_states.h"
#include "sandbox/character/tokkel_collision_handler.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace {

using namespace engine;
using namespace Tamblin::Character::States;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::Character::AbstractCameoTokkel;
using Tamblin::Character::TokkelCollisionHandler;
using Tamblin::Character::AI::SteeredAiAgent;

// Stands in for a visiting figure and counts how often it is told that it may interact, so a test
// can tell one call from several. The cameo tests send it in to a seat and out to an exit,
// checking its state on the way. The crowding tests use plain figures and hand trigger contacts to
// their collision handlers directly.
class TestCameo : public AbstractCameoTokkel {
    ENGINE_OBJECT(TestCameo, AbstractCameoTokkel)
public:
    int ready = 0;

protected:
    void WhenReadyToInteract() override { ++ready; }
};

}  // namespace

// The unnamed namespace is closed before this line and opened again after it, so that the
// registration stands at global scope.
ENGINE_REGISTER(TestCameo, AbstractCameoTokkel, "Tests.Sandbox.TestCameo")

namespace {

class CameoTest : public sandboxtest::TokkelTest {
protected:
    TestCameo* Cameo() { return Figure<TestCameo>({}, "Cameo"); }
    // A bare transform with no attach point on it, which is all that an exit needs; the seat used
    // for entering is a real point.
    Transform* Spot(const Vector3& at) {
        auto* o = SceneObject::Create("Spot");
        o->transform()->SetPosition(at);
        return o->transform();
    }
};

TEST_F(CameoTest, EnteringWalksToItsSeatThenIsReadyAndTimesOutAfterItsPeriod) {
    auto* cameo = Cameo();
    cameo->ResetCameo();
    ASSERT_FALSE(cameo->sceneObject()->activeSelf());
    EXPECT_FALSE(cameo->Laugh());  // hidden: the gate refuses everything

    auto* seat = Spawn<AttachPoint>("Entrance");
    seat->transform()->SetPosition({3, 0, 0});
    int timeouts = 0;
    cameo->OnTimeout = [&](AbstractCameoTokkel*) { ++timeouts; };
    cameo->EnterScene(seat->transform());
    // All of this holds before a frame has run: the seat is reserved when the walk begins, not on
    // arrival, and touch stays off until the figure is seated.
    EXPECT_TRUE(cameo->IsEntering());
    EXPECT_FALSE(cameo->IsTouchable());
    EXPECT_TRUE(seat->IsReservedFor(cameo));
    ASSERT_TRUE(RunUntil([&] { return cameo->IsReadyToInteract(); }, 5));
    EXPECT_TRUE(cameo->IsAttached());
    EXPECT_TRUE(cameo->IsTouchable());
    EXPECT_EQ(cameo->ready, 1);

    // The period is 8 s. Resetting after 5 s moves the end to 13 s, so nothing has fired at 12.5
    // s, although the first period would be long over, and the time-out comes by 13.1 s.
    Seconds(5);
    cameo->ResetTimeout();
    Seconds(7.5);
    EXPECT_EQ(timeouts, 0);  // moved to 13 s
    Seconds(0.6);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(CameoTest, ExitingOnceHidesItAtTheExitAndAnImmediateExitCutsAWaveShort) {
    auto* cameo = Cameo();
    ASSERT_TRUE(cameo->WaveAt());
    auto* exit = Spot({-3, 0, 0});
    cameo->ExitScene(exit, false, true);
    EXPECT_TRUE(In<DefaultSeekState>(cameo));  // the wave cut off, the walk out begun
    cameo->ExitScene(exit);                    // already exiting: ignored
    // Reaching the exit hides the figure and clears its flags, so it is ready to be sent in again.
    ASSERT_TRUE(RunUntil([&] { return !cameo->sceneObject()->activeSelf(); }, 5));
    EXPECT_FALSE(cameo->IsExiting());
    EXPECT_FALSE(cameo->IsReadyToInteract());
    EXPECT_FALSE(cameo->IsEntering());
    cameo->ExitScene(exit);  // hidden: nothing
    EXPECT_FALSE(cameo->IsExiting());
}

class CrowdingTest : public sandboxtest::TokkelTest {
protected:
    // Gives a figure what it needs to be crowded. The agent is optional because a figure without
    // one can notice a contact but cannot walk away from it. Completed flights of all handlers add
    // up in one counter.
    TokkelCollisionHandler* Crowdable(Tokkel* figure, bool withAgent) {
        auto* root = figure->sceneObject();
        if (withAgent) root->AddComponent<SteeredAiAgent>()->SetIgnoreBounds(true);
        root->AddComponent<BoxCollider>();
        auto* handler = root->AddComponent<TokkelCollisionHandler>();
        handler->OnFleeComplete.Add([this](Tokkel*) { ++fleesDone; });
        return handler;
    }
    Collider* ColliderOf(Tokkel* figure) { return figure->GetComponent<BoxCollider>(); }
    int fleesDone = 0;
};

TEST_F(CrowdingTest, TwoFiguresPushedTogetherEachFleeTheOtherOnceAndTurnToTheCamera) {
    auto* a = Figure({0, 0, 0}, "A");
    auto* b = Figure({0.5f, 0, 0}, "B");
    auto* ha = Crowdable(a, true);
    auto* hb = Crowdable(b, true);
    int collisions = 0;
    ha->OnTokkelCollision.Add([&](Tokkel*) { ++collisions; });
    // Both sides get the contact on every step, as in real physics. Without the check for a flight
    // already queued, five steps would report five collisions.
    for (int i = 0; i < 5; ++i) {  // a contact over several physics steps
        ha->OnTriggerStay(ColliderOf(b));
        hb->OnTriggerStay(ColliderOf(a));
    }
    EXPECT_EQ(collisions, 1);
    EXPECT_TRUE(In<FleeState>(a));
    EXPECT_TRUE(In<FleeState>(b));
    ASSERT_TRUE(RunUntil([&] { return fleesDone == 2; }, 10));
    // They started 0.5 apart, so both flights together must have opened a real gap.
    EXPECT_GE(Vector3::Distance(a->transform()->position(), b->transform()->position()), 1.5f);
}

TEST_F(CrowdingTest, ABusyFigureFleesWhenFreeIfStillTouchedAndOneWithoutAnAgentNeverMoves) {
    auto* a = Figure({0, 0, 0}, "A");
    auto* b = Figure({0.5f, 0, 0}, "B");
    auto* ha = Crowdable(a, true);
    Crowdable(b, false);
    ASSERT_TRUE(a->Laugh());
    ha->OnTriggerEnter(ColliderOf(b));
    ha->OnTriggerExit(ColliderOf(b));  // gone before a is free
    ASSERT_TRUE(RunUntil([&] { return a->IsIdle(); }));
    // Two more frames give a flight that was wrongly kept in the queue time to begin.
    Frames(2);
    EXPECT_TRUE(a->IsIdle());

    auto* hb = b->GetComponent<TokkelCollisionHandler>();
    int collisions = 0;
    hb->OnTokkelCollision.Add([&](Tokkel*) { ++collisions; });
    const Vector3 at = b->transform()->position();
    hb->OnTriggerEnter(ColliderOf(a));
    // The contact is still reported without an agent; only the flight is left out, so the position
    // must stay exactly the same for the next second.
    EXPECT_EQ(collisions, 1);
    Seconds(1);
    EXPECT_EQ(b->transform()->position(), at);
    EXPECT_EQ(fleesDone, 0);

    // With collisions ignored even the report is dropped, so the count stays at 1.
    hb->SetShouldIgnoreCollisions(true);
    hb->OnTriggerEnter(ColliderOf(a));
    EXPECT_EQ(collisions, 1);
}

}  // namespace

// The figure's states: play-through timing (a state missing from the animator front hands over at
// the next frame), hand codes, bites, drag starts; dragging on the ground and in the air, snapping
// onto a seat, falling, landing, standing up and turning; seeks, flights, paths, wandering, jumps
// and turns.
#include <gtest/gtest.h>

#include "engine/animation/animation_curve.h"
#include "engine/math/mathf.h"
#include "sandbox/ai/ai_agent.h"
#include "sandbox/character/human_expression.h"
#include "sandbox/character/states/basic_states.h"
#include "sandbox/character/states/dragging_states.h"
#include "sandbox/character/states/movement_states.h"
#include "sandbox/character/tokkel_faces.h"
#include "sandbox/props/base_prop.h"
#include "sandbox/props/prop_kinds.h"
#include "tests/sandbox/tokkel_fixture.h"

namespace {

using namespace engine;
using namespace Tamblin::Character::States;
using Tamblin::AttachPoints::AttachPoint;
using Tamblin::Character::AnimationId;
using Tamblin::Character::AI::SteeredAiAgent;

// Adds two helpers to the figure fixture: a bare target at a given position, and the figure's
// heading in degrees. Waits are expressed in kClip and kFrame, so a change to either shifts the
// margins in the tests below.
class StatesTest : public sandboxtest::TokkelTest {
protected:
    Transform* Spot(const Vector3& at) {
        auto* o = SceneObject::Create("Spot");
        o->transform()->SetPosition(at);
        return o->transform();
    }
    // Measured from +z towards +x: facing +x gives 90, facing -z gives 180 or -180. Checks near -z
    // have to allow for both signs, as the hop test does with std::abs.
    float Yaw(Tokkel* figure) const {
        const Vector3 f = figure->transform()->forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }
};

TEST_F(StatesTest, PlayThroughsLastTheirClipAndOneMissingFromTheListHandsOverAtOnce) {
    auto* figure = Figure();
    ASSERT_TRUE(figure->Fret());
    // The two waits add up to kClip + 0.05, so the state is sampled 0.05 s before and 0.05 s after
    // the clip's end.
    Seconds(kClip - 0.05);
    EXPECT_TRUE(In<FrettingState>(figure));
    Seconds(0.1);
    EXPECT_TRUE(figure->IsIdle());

    // With the list empty no clip length can be found for the laugh. The command is still
    // accepted, and two frames are enough for the figure to be idle again instead of a whole clip.
    Front(figure).animatorStates.clear();
    ASSERT_TRUE(figure->Laugh());
    Frames(2);
    EXPECT_TRUE(figure->IsIdle());
    EXPECT_TRUE(log.Matches("no state 'Laughing' on layer 0")) << log.Dump();
}

TEST_F(StatesTest, FartingPushesTheRedFaceForTheClipAndBitesComeEvery25thFrame) {
    auto* figure = Figure();
    auto* faceObject = SceneObject::Create("Face");
    // The tracker is assigned while the object is inactive, so the face already has it when it is
    // activated.
    faceObject->SetActive(false);
    auto* face = faceObject->AddComponent<Tamblin::Character::TokkelHumanFace>();
    face->faceExpressionTracker = SceneObject::Create("Marker")->transform();
    faceObject->SetActive(true);
    figure->face = face;
    ASSERT_TRUE(figure->Fart());
    ASSERT_EQ(face->ExpressionStack().size(), 1u);
    EXPECT_EQ(face->ExpressionStack().back().Expression, Tamblin::HumanExpression::EmbarrassedRed);
    EXPECT_FLOAT_EQ(face->ExpressionStack().back().Duration, kClip);

    // Eating: the head bites on frames 25, 50, ...; the clip is long enough for two.
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    for (auto& info : Front(figure).animatorStates)
        if (info.NameHash == AnimationId::EatingState) info.Length = 1.0f;
    auto* food = Spawn<Tamblin::Props::Food>("Cookie");
    int eaten = 0;
    ASSERT_TRUE(figure->TrySetState(std::make_shared<EatingState>(
        std::make_shared<IdleState>(), food, [&](Tamblin::Props::Food*) { ++eaten; })));
    // A drag start changes nothing while eating.
    BeginDrag(figure->transform()->position());
    Frames(3);
    EXPECT_TRUE(In<EatingState>(figure));
    Release();
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    // The callback has run exactly once by the time the figure is idle again.
    EXPECT_EQ(eaten, 1);
}

TEST_F(StatesTest, HandCodesLiftArmsOrCarryByTheStateAndBothHandsAreIgnoredInGestures) {
    auto* figure = Figure();
    input->TriggerItemDraggedOn(4);  // both hands, idle: carried, no arm lifted
    EXPECT_TRUE(Front(figure).IsHoldingItem());
    // Reading the weight after 0.3 s leaves time for a gradual lift, so zero here means that code
    // 4 started none. The same wait after code 1 ends at 0.5.
    Seconds(0.3);
    EXPECT_EQ(Engine(figure).GetFloat(AnimationId::LeftArmLiftAmountId), 0.0f);
    input->TriggerItemDraggedOn(1);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Engine(figure).GetFloat(AnimationId::LeftArmLiftAmountId), 0.5f);
    input->TriggerItemDraggedOff(4);
    EXPECT_FALSE(Front(figure).IsHoldingItem());

    // The flag is set by hand because the drag-off above cleared it; only a flag that is true can
    // show that the next drag-off was ignored.
    Front(figure).SetIsHoldingItem(true);
    ASSERT_TRUE(figure->Celebrate());
    input->TriggerItemDraggedOff(4);  // arms-only: ignored
    EXPECT_TRUE(Front(figure).IsHoldingItem());
}

TEST_F(StatesTest, DraggedOnTheGroundTheFigureWalksWithTheFingerAndTurnsToTheCameraWhenLetGo) {
    auto* figure = Figure();
    BeginDrag({0, 0.2f, 0});
    Frames(1);
    ASSERT_TRUE(In<DraggingState>(figure));
    EXPECT_TRUE(Front(figure).IsDragged());
    // Sideways at 3 units a second: full walk speed, facing the way it goes.
    for (int i = 1; i <= 30; ++i) {
        MoveTo({3.0f * i * kFrame, 0.2f, 0});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Front(figure).WalkingSpeed(), DraggingState::maxWalkSpeed);
    // The finger kept the height of 0.2 at which it took hold, so the drag has no upward part and
    // the figure stays on the floor.
    EXPECT_FLOAT_EQ(figure->transform()->position().y, 0.0f);
    // The figure starts out facing -z, so a forward.x above 0.5 means it has swung more than 30
    // degrees towards +x.
    EXPECT_GT(figure->transform()->forward().x, 0.5f);
    // At rest: speed 0 and idle.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Front(figure).WalkingSpeed(), 0.0f);
    EXPECT_TRUE(Front(figure).IsIdle());
    Release();
    Frames(1);
    EXPECT_TRUE(In<TurnToObjectState>(figure));
    EXPECT_FALSE(Front(figure).IsDragged());
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }));
    // The bound of -0.8 allows about 37 degrees off the camera direction, which is more than the
    // 30 degrees below which a turn is skipped.
    EXPECT_LT(figure->transform()->forward().z, -0.8f);  // facing the camera again
}

TEST_F(StatesTest, LetGoInTheAirItFallsAt30LandsStandsUpAndTurns) {
    auto* figure = Figure();
    BeginDrag({0, 0.2f, 0});
    Frames(1);
    // The finger ends at x = 1, y = 4.2, a rise of 4 units. The figure must get above 3, because a
    // fall from 3 under gravity of 30 takes about 0.45 s and the check after 0.3 s has to find it
    // still falling.
    for (int i = 1; i <= 20; ++i) {
        MoveTo({0.05f * i, 0.2f + 0.2f * i, 0});
        Frames(1);
    }
    EXPECT_TRUE(Front(figure).IsInAir());
    const float height = figure->transform()->position().y;
    ASSERT_GT(height, 3.0f);
    Release();
    Frames(1);
    ASSERT_TRUE(In<FallingState>(figure));
    EXPECT_TRUE(Engine(figure).IsTriggerSet("Fall"));
    Seconds(0.3);
    // Under gravity of 30: about 0.5 x 30 x 0.3^2 fallen.
    EXPECT_NEAR(height - figure->transform()->position().y, 0.5f * 30.0f * 0.09f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return In<LandingState>(figure); }, 2));
    // The figure has to end exactly on the floor, whatever the last falling step would have added.
    EXPECT_FLOAT_EQ(figure->transform()->position().y, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return In<StandUpState>(figure); }, 2));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 3));
}

TEST_F(StatesTest, ASeatInReachPullsTheFigureOnAndAPickUpWithoutMovingKeepsItSeated) {
    auto* figure = Figure();
    auto* seat = Spawn<AttachPoint>("Seat");
    seat->transform()->SetPosition({1, 0.5f, 0});
    seat->SetShouldTriggerSit(true);
    // Adding the point makes it known to the figure; the attaching is left to the drag that
    // follows.
    figure->AddAttachPoint(seat);
    BeginDrag({0, 0.3f, 0});
    Frames(1);
    // The finger moves by (1, 0.5, 0) from where it took hold, the same offset as from the
    // figure's start to the seat.
    MoveTo({1, 0.8f, 0});
    ASSERT_TRUE(RunUntil([&] { return figure->IsAttached(); }, 2));
    EXPECT_EQ(figure->CurrentAttachPoint(), seat);
    Release();
    Frames(2);
    EXPECT_TRUE(figure->IsIdle());
    EXPECT_TRUE(figure->IsSitting());

    // Picked up and held still: still seated after the first velocity sample.
    BeginDrag(seat->transform()->position());
    Frames(6);
    EXPECT_TRUE(figure->IsAttached());
    Release();
}

TEST_F(StatesTest, AStraightSeekStopsAtItsDistanceAndOneAlreadyThereCompletesOnEntry) {
    auto* figure = Figure();
    // done counts arrivals and always counts endings of either kind. Arriving takes both to 1; the
    // cancelled seek below raises only always, to 2.
    int done = 0, always = 0;
    ASSERT_TRUE(figure->Seek(
        Spot({4, 0, 0}), 1.0f, false, [&] { ++done; }, [&] { ++always; }));
    // No frame has run yet, so the walking speed must be set while the state is entered.
    EXPECT_FLOAT_EQ(Front(figure).WalkingSpeed(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 3));
    // The target is at x = 4 and the seek stops 1 short of it, at 3. That takes about 1.5 s, well
    // inside the limit of 3.
    EXPECT_NEAR(figure->transform()->position().x, 3.0f, 0.05f);  // 2 units a second
    EXPECT_EQ(done, 1);
    EXPECT_EQ(always, 1);

    // Lifted above its reach: never reached; a cancel turns to the camera, no completion.
    bool cancel = false;
    // The target hangs 5 units above the spot where the figure stands. The height counts towards
    // the distance, so 5 stays above the reach of 1 and the state goes on without moving the
    // figure sideways.
    ASSERT_TRUE(figure->Seek(
        Spot({3, 5, 0}), 1.0f, true, [&] { ++done; }, [&] { ++always; }, [&] { return cancel; }));
    Seconds(1);
    EXPECT_TRUE(In<DefaultSeekState>(figure));
    EXPECT_NEAR(figure->transform()->position().x, 3.0f, 0.05f);
    cancel = true;
    Frames(2);
    // Both outcomes are accepted, since a turn small enough to be skipped leaves the figure idle
    // at once.
    EXPECT_TRUE(In<TurnToObjectState>(figure) || figure->IsIdle());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(always, 2);
}

TEST_F(StatesTest, AgentStatesSeekFleeAndFollowAPathAndALoopingPathNeverEnds) {
    auto* figure = Figure();
    auto* agent = figure->sceneObject()->AddComponent<SteeredAiAgent>();
    agent->SetIgnoreBounds(true);
    auto* threat = Spot({1, 0, 0});
    int done = 0;
    ASSERT_TRUE(figure->Flee(threat, 3.0f, true, [&] { ++done; }));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 5));
    EXPECT_EQ(done, 1);
    // The figure starts 1 unit from the threat and has to open the gap to 3 before the state
    // completes.
    EXPECT_GE(Vector3::Distance(figure->transform()->position(), {1, 0, 0}), 3.0f);
    // The agent's behaviour has to be cleared with the state, or it could go on steering a figure
    // that is idle.
    EXPECT_EQ(agent->Behavior, Tamblin::Character::AI::AiAgent::SteeringBehavior::None);

    ASSERT_TRUE(figure->Flee(Spot({50, 0, 0}), 3.0f));  // already safe: done on entry
    Frames(1);
    EXPECT_TRUE(figure->IsIdle());

    EXPECT_FALSE(figure->FollowPath());  // no points
    EXPECT_TRUE(log.Matches("has no path to follow")) << log.Dump();
    agent->Path = {Spot({2, 0, 2}), Spot({-2, 0, 2})};
    // The first argument makes the path loop. After 8 s the state is still running and has to be
    // replaced from outside, whereas the same path with false ends by itself.
    ASSERT_TRUE(figure->FollowPath(true, 0.5f, true));
    Seconds(8);
    EXPECT_TRUE(In<FollowPathState>(figure));
    ASSERT_TRUE(figure->TrySetState(std::make_shared<IdleState>()));
    ASSERT_TRUE(figure->FollowPath(false, 0.5f, true));
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 10));

    ASSERT_TRUE(figure->Wander(1.0f));
    EXPECT_TRUE(In<WanderState>(figure));
    Seconds(1.1);
    EXPECT_TRUE(figure->IsIdle());
}

TEST_F(StatesTest, AJumpEasesOutOnAStraightLineAfterAFifthOfItsClipAndLandsOnTheTarget) {
    auto* figure = Figure();
    const Vector3 start = figure->transform()->position();
    auto* target = Spot({4, 0, 0});
    // The curve is 0 at both ends, so it adds no height and the path is a straight line.
    ASSERT_TRUE(figure->JumpTo(target, 1.0f, AnimationCurve::Linear(0, 0, 1, 0), 0.0f));
    target->SetPosition({40, 0, 0});  // not followed
    // Half a frame is taken off so that the last frame run stays on the near side of the take-off.
    Seconds(0.1 - kFrame / 2);        // a fifth of the 0.5 s clip
    EXPECT_EQ(figure->transform()->position(), start);
    Seconds(0.5);
    const float x = figure->transform()->position().x;
    // About 0.5 s of the 1 s flight has passed. Easing out by 1 - (1 - t)^2 gives 0.75 and so x =
    // 3, where an even speed would give 2.
    EXPECT_NEAR(x, 4.0f * 0.75f, 0.1f);  // t = 0.5: e = 0.75
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 2));
    // The landing is exact, and on the place the target had when the jump was asked for, not on x
    // = 40.
    EXPECT_EQ(figure->transform()->position(), Vector3(4, 0, 0));
}

TEST_F(StatesTest, TurnsUnder30DegreesAreSkippedAndTheHopTurnsOnlyInItsWindow) {
    auto* figure = Figure();  // facing -z
    auto* near = Spot(Quaternion::AngleAxis(29, Vector3::up()) * Vector3(0, 0, -5));
    // A turn of 29 degrees is accepted and reported as a success, yet the heading does not change.
    ASSERT_TRUE(figure->TurnTo(near));
    Frames(1);
    EXPECT_TRUE(figure->IsIdle());
    EXPECT_NEAR(Yaw(figure), 180.0f, 0.5f);

    // With a hop clip of 1 s, the times waited below are also fractions of the clip: nothing has
    // turned at 0.24, and the turn is over by 0.64.
    for (auto& info : Front(figure).animatorStates)
        if (info.NameHash == AnimationId::HopState) info.Length = 1.0f;
    auto* side = Spot({5, 0, 0});
    ASSERT_TRUE(figure->TurnTo(side));
    EXPECT_TRUE(Engine(figure).IsTriggerSet("Hop"));
    Seconds(0.24);
    EXPECT_NEAR(std::abs(Yaw(figure)), 180.0f, 0.5f);
    Seconds(0.4);
    // Left where the window closed: within a frame's share of the turn short of the target.
    EXPECT_NEAR(Yaw(figure), 90.0f + 90.0f * kFrame / TurnToObjectState::turnDuration / 2, 3.0f);
    ASSERT_TRUE(RunUntil([&] { return figure->IsIdle(); }, 2));
}

}  // namespace

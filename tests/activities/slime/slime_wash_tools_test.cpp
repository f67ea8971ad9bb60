// The slime wash's tools: the leader-only cleaning request, walks to a patch, the cleaning time,
// the hose's water and sizes, the carry permission, the hand pose, the drag plane and the hose
// line.
#include <algorithm>

#include "engine/camera/camera.h"
#include "interaction/touch/touch_info.h"
#include "tests/activities/slime/slime_wash_fixture.h"

namespace SlimeWashTests {
namespace {

using Args = CleanableSlimeController::OnCharacterCleaningEventArgs;

class WashToolTest : public SlimeWashTest {
protected:
    WashToolTest() {
        // Bunjo stands at the origin; the near patch is in reach, the far one is not.
        near = MakePatch("Near", {0, 1, 1.5f});
        far = MakePatch("Far", {0, 1, 8});
        near.slime->Initialize();
        far.slime->Initialize();
        brush = MakeBrush("Brush", {-3, 0, -2});
        hose = MakeHose({3, 0, -2});
        for (auto* tool : {brush.tool, hose.tool}) {
            tool->SetSlimeAreas({near.slime, far.slime});
            tool->Activate();
            tool->AddOnCharacterCleaningStarted([this](engine::Object*, const Args& a) {
                events.push_back("start " + a.Character->Name() + " " +
                                 (a.CleanableSlime ? a.CleanableSlime->Name() : "-") + " " +
                                 (a.Tool ? a.Tool->Name() : "-"));
            });
            tool->AddOnCharacterCleaningEnded([this](engine::Object*, const Args& a) {
                events.push_back("end " + a.Character->Name());
            });
        }
    }

    Patch near, far;
    Tool brush, hose;
    std::vector<std::string> events;
};

TEST_F(WashToolTest, OnlyTheLeaderCarryingTheToolCleansAPatchInReachForTwoSeconds) {
    Carry(pibbo, brush);
    bunjo.actor->NotifyOnActorTapped();  // carries nothing
    pibbo.actor->NotifyOnActorTapped();  // carries it, but is not the leader
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(near.slime->ScrubCount(), 0);
    Drop(pibbo);
    Carry(bunjo, brush);
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_EQ(near.slime->ScrubCount(), 1);  // exactly one scrub
    EXPECT_EQ(far.slime->ScrubCount(), 0);
    EXPECT_THAT(events, testing::ElementsAre("start actor_character_bunjo actor_Near actor_Brush"));
    Seconds(1.9);
    EXPECT_EQ(events.size(), 1u);
    Seconds(0.2);
    EXPECT_THAT(events, testing::ElementsAre(testing::_, "end actor_character_bunjo"));
    EXPECT_FALSE(brush.tool->IsCleaning());
}

TEST_F(WashToolTest, ACarryEndingMidCleaningEndsThatCleaningForItsCarrier) {
    Carry(bunjo, brush);
    bunjo.actor->NotifyOnActorTapped();
    ASSERT_TRUE(brush.tool->IsCleaning());
    Drop(bunjo);
    EXPECT_FALSE(brush.tool->IsCleaning());
    EXPECT_THAT(events, testing::ElementsAre(testing::_, "end actor_character_bunjo"));
    // The next carrier is told no stranger's end.
    Carry(pibbo, brush);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(WashToolTest, WithNoDirtyPatchInReachTheBrushWalksTheLeaderToTheNearestSoapSpot) {
    near.slime->SetParts({near.soap,
                          near.water,
                          {},
                          nullptr,
                          {},
                          near.slime->SoapDestination(),
                          near.slime->WaterDestination()});
    Frames(1);
    ASSERT_TRUE(near.slime->IsSoaped());
    Carry(bunjo, brush);
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_TRUE(events.empty());
    // Far's soap spot (0, 0, 7) plus the offset (0, 0, -1); the walk ends with a cleaning there,
    // which scrubs only once the hero stands still: a tap then brushes the patch in reach.
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 10));
    EXPECT_NEAR(bunjo.object->transform()->position().z, 6, 0.6f);
    Seconds(2.5);
    ASSERT_LT(bunjo.body->velocity().magnitude(), 0.1f);
    const int before = far.slime->ScrubCount();
    bunjo.actor->NotifyOnActorTapped();
    EXPECT_EQ(far.slime->ScrubCount(), before + 1);
}

TEST_F(WashToolTest, AHoseRequestWithNoSoapedPatchTurnsOnAtAnUnsoapedOneAndItFailsItsRinse) {
    int failed = 0;
    near.slime->AddOnSlimeRinsedFailed([&] { ++failed; });
    Carry(bunjo, hose);
    bunjo.actor->NotifyOnActorTapped();
    auto* waterHose = static_cast<WaterHoseTool*>(hose.tool);
    EXPECT_TRUE(waterHose->IsWaterOn());
    EXPECT_TRUE(waterEmitter->activeSelf());
    Seconds(2.1);
    EXPECT_EQ(failed, 1);
    // Out of reach of any patch: nothing, and the hero is not sent anywhere.
    Drop(bunjo);
    bunjo.object->transform()->SetPosition({-8, 0, -8});
    Carry(bunjo, hose);
    events.clear();
    bunjo.actor->NotifyOnActorTapped();
    Seconds(0.5);
    EXPECT_TRUE(events.empty());
}

TEST_F(WashToolTest, ATappedPatchSendsTheLeaderToItsSpotOrCleansWhenAlreadyClose) {
    Carry(bunjo, brush);
    brush.tool->OnAreaTapped(5);  // no such patch
    brush.tool->OnAreaTapped(1);
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(RunUntil([&] { return !events.empty(); }, 10));
    Seconds(2.1);                                          // that cleaning ends
    bunjo.object->transform()->SetPosition({0, 0, 0.6f});  // within 1.2125 of Near's spot
    events.clear();
    brush.tool->OnAreaTapped(0);
    EXPECT_FALSE(events.empty());
}

TEST_F(WashToolTest, DraggingTheHoseSpraysAndResizesAndLettingGoPutsItsEndBack) {
    auto* waterHose = static_cast<WaterHoseTool*>(hose.tool);
    const Vector3 rest = hosePoint->position();
    EXPECT_EQ(hose.collider->size(), Vector3(2, 1, 1));
    StartDrag(hose);
    EXPECT_TRUE(waterHose->IsCaptured());
    EXPECT_TRUE(waterHose->IsWaterOn());
    EXPECT_FALSE(dripEmitter->activeSelf());
    EXPECT_EQ(hose.collider->size(), Vector3(1, 1, 1));
    EXPECT_TRUE(log.Has("Set scale to (1.00, 1.00, 1.00)")) << log.Dump();
    Game::Interaction::Touch::TouchInfo touch;
    touch.SetCurrentPos({960, 10});  // low on the screen: the plane point is under the floor
    hose.drag->SetDragToPosition(&touch, {}, {});
    EXPECT_NEAR(hose.actor->transform()->position().y, 0.6f, 1e-4f);
    EXPECT_EQ(hosePoint->position(), hose.actor->transform()->position() + Vector3(0, 3, -10));
    EndDrag(hose);
    EXPECT_FALSE(waterHose->IsCaptured());
    EXPECT_FALSE(waterHose->IsWaterOn());
    EXPECT_EQ(hosePoint->position(), rest);
    EXPECT_EQ(hose.collider->size(), Vector3(2, 1, 1));
}

TEST_F(WashToolTest, AHeroByTheBaseSpotOrUnderADraggedToolDoesNotPickItUp) {
    brush.carry->SetBasePosition(Place("Base", {0, 0, 1}), 1.8f);
    auto info = std::make_shared<Game::Interaction::Actors::Actions::Collections::ActionInfo>();
    info->Add("hero", bunjo.actor, {});
    EXPECT_FALSE(brush.carry->CanPerform(info));  // 1 unit from the spot
    bunjo.drag->SetDragged(true);
    EXPECT_TRUE(brush.carry->CanPerform(info));
    bunjo.drag->SetDragged(false);
    bunjo.object->transform()->SetPosition({0, 0, -1});  // 2 units away
    EXPECT_TRUE(brush.carry->CanPerform(info));
    // A tool under the child's finger is not taken by a hero it sweeps over.
    StartDrag(brush);
    EXPECT_FALSE(brush.carry->CanPerform(info));
    EndDrag(brush);
    EXPECT_TRUE(brush.carry->CanPerform(info));
}

TEST_F(WashToolTest, ACarriedToolFollowsTheHandAndJumpsBackToItsRestPoseWhenDropped) {
    const Vector3 rest = brush.actor->transform()->position();
    Carry(bunjo, brush);
    Frames(1);
    EXPECT_EQ(brush.carry->FollowTargetTransform(), bunjo.character->BonesProvider()->RightHand());
    EXPECT_EQ(brush.actor->transform()->position(),
              bunjo.character->BonesProvider()->RightHand()->position());
    Drop(bunjo);
    EXPECT_EQ(brush.actor->transform()->position(), rest);
    EXPECT_EQ(brush.carry->FollowTargetTransform(), nullptr);
}

TEST_F(WashToolTest, APositionTargetOutsideTheEnumIsOneErrorPerCarry) {
    brush.carry->ChangePositionTarget(
        static_cast<Game::Interaction::Performers::PositionTarget>(7));
    Carry(bunjo, brush);
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1) << log.Dump();
    EXPECT_TRUE(log.Matches("Unrecognized _positionTarget: 7")) << log.Dump();
    Drop(bunjo);
    Carry(bunjo, brush);
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2);
}

class HoseLineTest : public SlimeWashTest {
protected:
    HoseLineTest() {
        auto* object = SceneObject::Create("HoseLine");
        object->SetActive(false);
        line = object->AddComponent<engine::LineRenderer>();
        bezier = object->AddComponent<BezierCurveLineRenderer>();
        for (int i = 0; i < 5; ++i)
            points.push_back(
                Place("P" + std::to_string(i), {static_cast<float>(i), i == 2 ? 4.0f : 0, 0}));
        object->SetActive(true);
    }
    engine::LineRenderer* line = nullptr;
    BezierCurveLineRenderer* bezier = nullptr;
    std::vector<engine::Transform*> points;
};

TEST_F(HoseLineTest, TheCurveStartsTwoPercentAlongAndCubicIgnoresItsFourthPoint) {
    using B = BezierCurveLineRenderer::BezierType;
    bezier->SetCurve(B::Linear, line, points);
    Frames(1);
    ASSERT_EQ(line->positionCount(), 50);
    EXPECT_NEAR(line->GetPosition(0).x, 0.08f, 1e-5f);  // 2 % of the way to point4 at x = 4
    EXPECT_EQ(line->GetPosition(49), points[4]->position());
    bezier->SetCurve(B::Cubic, line, points);
    Frames(1);
    const auto before = line->positions();
    const auto* storage = bezier->Positions().data();
    points[3]->SetPosition({50, 50, 50});
    Frames(3);
    EXPECT_EQ(line->positions(), before);
    EXPECT_EQ(bezier->Positions().data(), storage);  // one array for the component's life
    bezier->SetCurve(B::Quintic, line, points);
    Frames(1);
    EXPECT_NE(line->positions(), before);
    // Quadratic at t = 0.5: a²·P0 + 2at·P1 + t²·P4 with P1 = (1, 0, 0), P4 = (4, 0, 0).
    bezier->SetCurve(B::Quadratic, line, points);
    Frames(1);
    EXPECT_NEAR(line->GetPosition(24).x, 0.5f + 1.0f, 1e-5f);
}

}  // namespace
}  // namespace SlimeWashTests

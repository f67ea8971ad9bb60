// The slime wash's patches and vehicle: scrubs by time and movement, water washing the foam
// away, the rinse counted from the last contact, the failed rinse, the vehicle's body colour and
// its once-a-round reports.
#include <algorithm>
#include <set>

#include "tests/activities/slime/slime_wash_fixture.h"

namespace SlimeWashTests {
namespace {

class WashPatchTest : public SlimeWashTest {
protected:
    WashPatchTest() {
        patch = MakePatch("Patch", {0, 1, 5});
        brush = MakeBrush("Brush", {0, 1, 20});
        hose = MakeHose({3, 0, 5});
        patch.slime->Initialize();
        patch.slime->AddOnSlimeSoaped([this] { ++soaped; });
        patch.slime->AddOnSlimeRinsed([this] { ++rinsed; });
        patch.slime->AddOnSlimeRinsedFailed([this] { ++failed; });
    }

    // One physics step of the brush on the patch, `step` units from where it was.
    void Rub(float step) {
        auto* t = brush.actor->transform();
        t->SetPosition(t->position() + Vector3(step, 0, 0));
        patch.slime->OnTriggerStay(brush.collider);
    }

    Patch patch;
    Tool brush, hose;
    int soaped = 0, rinsed = 0, failed = 0;
};

TEST_F(WashPatchTest, ADraggedBrushScrubsOnlyAfterItsTimeOnThePatchAndOnlyWhileMoving) {
    // 0.5 s of steps (25 of 0.02 s) before the first scrub, held still: nothing.
    for (int i = 0; i < 30; ++i) Rub(0);
    EXPECT_EQ(patch.slime->ScrubCount(), 0);
    EXPECT_TRUE(patch.slime->CanCountSoapTime());
    // Moving 4 units a step: 16 squared per step, above the threshold of 10.
    Rub(4);
    Rub(4);
    EXPECT_EQ(patch.slime->ScrubCount(), 1);
    EXPECT_TRUE(patch.foam[0]->isPlaying());
    // The second scrub needs 1 s in all on the patch.
    for (int i = 0; i < 10; ++i) Rub(4);
    EXPECT_EQ(patch.slime->ScrubCount(), 1);
    for (int i = 0; i < 15; ++i) Rub(4);
    EXPECT_EQ(patch.slime->ScrubCount(), 2);
    // All foam played: soaped at the next frame, once; the water trigger takes over.
    Frames(2);
    EXPECT_TRUE(patch.slime->IsSoaped());
    EXPECT_EQ(soaped, 1);
    EXPECT_FALSE(patch.soap->enabled());
    EXPECT_TRUE(patch.water->enabled());
}

TEST_F(WashPatchTest, LeavingThePatchForgetsTheBrushPosition) {
    for (int i = 0; i < 26; ++i) Rub(0);
    patch.slime->OnTriggerExit(brush.collider);
    Rub(100);  // the first step back adds no movement
    EXPECT_EQ(patch.slime->ScrubCount(), 0);
    Rub(4);
    EXPECT_EQ(patch.slime->ScrubCount(), 1);
}

TEST_F(WashPatchTest, WaterOnAnUnsoapedPatchWashesTheFoamAway) {
    for (int i = 0; i < 26; ++i) Rub(0);
    Rub(4);
    Rub(4);
    ASSERT_EQ(patch.slime->ScrubCount(), 1);
    patch.slime->OnTriggerStay(waterCollider);
    EXPECT_EQ(patch.slime->ScrubCount(), 0);
    EXPECT_FALSE(patch.foam[0]->main().loop);
    EXPECT_FALSE(patch.slime->IsSoaped());
}

TEST_F(WashPatchTest, ASoapedPatchIsRinsedTwoSecondsAfterTheWaterStopsTouchingIt) {
    patch.slime->SetParts({patch.soap, patch.water, {}, nullptr, {patch.animator}});
    patch.slime->Initialize();
    Frames(1);  // no foam: soaped on its first frame
    ASSERT_TRUE(patch.slime->IsSoaped());
    for (int i = 0; i < 200; ++i) {  // 4 s of continuous contact
        patch.slime->OnTriggerStay(waterCollider);
        Frames(1);
    }
    EXPECT_FALSE(patch.slime->IsRinsed());
    patch.slime->OnTriggerExit(waterCollider);
    Seconds(1.9);
    EXPECT_FALSE(patch.slime->IsRinsed());
    Seconds(0.2);
    EXPECT_TRUE(patch.slime->IsRinsed());
    EXPECT_EQ(rinsed, 1);
}

TEST_F(WashPatchTest, AHeroHoseOnAnUnsoapedPatchFailsItsRinseTwoSecondsLaterOnce) {
    Carry(bunjo, hose);
    patch.slime->CleanByCharacter(bunjo.character);
    EXPECT_TRUE(static_cast<WaterHoseTool*>(hose.tool)->IsWaterOn());
    Seconds(1.9);
    EXPECT_EQ(failed, 0);
    Seconds(0.2);
    EXPECT_EQ(failed, 1);
    Seconds(3);
    EXPECT_EQ(failed, 1);
}

TEST_F(WashPatchTest, AHeroCleansOnlyWhileStandingStill) {
    Carry(bunjo, brush);
    bunjo.body->SetIsKinematic(false);
    bunjo.body->SetVelocity({0.5f, 0, 0});
    patch.slime->CleanByCharacter(bunjo.character);
    EXPECT_EQ(patch.slime->ScrubCount(), 0);
    bunjo.body->SetVelocity({});
    patch.slime->CleanByCharacter(bunjo.character);
    EXPECT_EQ(patch.slime->ScrubCount(), 1);
}

class WashVehicleTest : public SlimeWashTest {};

TEST_F(WashVehicleTest, TheDominantPrimaryNeedsAStrictLargest) {
    using P = SlimeWashVehicleController::Primary;
    struct Case {
        engine::Color color;
        P primary;
    };
    for (const Case& c :
         {Case{{0.9f, 0.2f, 0.1f, 0}, P::Red}, Case{{0.1f, 0.8f, 0.2f, 1}, P::Green},
          Case{{0.1f, 0.2f, 0.3f, 1}, P::Blue}, Case{{0.5f, 0.5f, 0.1f, 1}, P::None},
          Case{{0.4f, 0.4f, 0.4f, 1}, P::None}})
        EXPECT_EQ(SlimeWashVehicleController::GetDominantPrimary(c.color), c.primary);
}

TEST_F(WashVehicleTest, TheBodyNeverTakesTheSlimesColourAndAGreySlimeUsesAllThree) {
    slime->color = {0.2f, 0.9f, 0.1f, 1};  // green
    auto v = MakeVehicle("Truck", {0, 0, 5});
    v.controller->Activate();
    std::set<engine::Material*> used;
    for (int round = 0; round < 12; ++round) {
        v.controller->Initialize();
        used.insert(v.controller->BodyMaterial());
    }
    EXPECT_EQ(used, (std::set<engine::Material*>{v.colors[0], v.colors[2]}));
    slime->color = {0.5f, 0.5f, 0.5f, 1};
    v.controller->Activate();
    used.clear();
    for (int round = 0; round < 3; ++round) {
        v.controller->Initialize();
        used.insert(v.controller->BodyMaterial());
    }
    EXPECT_EQ(used.size(), 3u);  // one shuffled pass takes each once
}

TEST_F(WashVehicleTest, SoapedAndRinsedAreReportedOncePerRound) {
    MakeHose({3, 0, 5});
    auto v = MakeVehicle("Truck", {0, 0, 5});
    v.controller->Activate();
    int soaped = 0, rinsed = 0;
    v.controller->AddOnVehicleSoaped([&] { ++soaped; });
    v.controller->AddOnVehicleRinsed([&] { ++rinsed; });
    for (auto& p : v.patches) p.slime->SetParts({p.soap, p.water, {}, nullptr, {p.animator}});
    v.controller->Initialize();
    v.controller->Initialize();  // started twice: each patch still reports to it once
    Frames(2);
    EXPECT_EQ(soaped, 1);
    for (auto& p : v.patches) p.slime->OnTriggerStay(waterCollider);
    Seconds(2.1);
    EXPECT_EQ(rinsed, 1);
    Seconds(1);
    EXPECT_EQ(soaped, 1);
    EXPECT_EQ(rinsed, 1);
}

}  // namespace
}  // namespace SlimeWashTests

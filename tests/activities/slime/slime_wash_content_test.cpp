// The shipped slime lab's wash area, played headless with the touches of
// sessions/slime_wash.session: it builds, the floor patch walks the party in and the wash starts
// with a vehicle driving in, a dragged brush soaps one patch, a hero who walks onto the other
// brush carries it and brushes the other, the dragged hose rinses both, and the round goes on to
// its cheers and the next vehicle. The session's screen points are checked against the scene.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "activities/slime/slime_wash/slime_wash_activity.h"
#include "activities/slime/slime_wash/slime_wash_vehicle_controller.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "interaction/touch/touch_input_composite.h"
#include "tests/kit/world_test.h"

namespace {

using namespace Tamblin::Activities::RevavEzadi::SlimeWash;
using engine::SceneObject;
using engine::Vector3;

class ShippedWashTest : public testkit::WorldTest {
protected:
    ShippedWashTest() {
        // The start-up hook that registers it does not run in tests.
        Game::Interaction::Touch::TouchInputComposite::Register();
        MountContent("content");
        scene = LoadContentScene("SCN_Pack_RevavEzadi");
    }

    // Where the main camera draws an object (its place, in pixels from the lower left).
    static engine::Vector2 ScreenOf(const std::string& path) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            SceneObject::Find(path)->transform()->position());
        return {p.x, p.y};
    }
    // Where an object without a renderer of its own size is drawn: its collider's centre.
    static engine::Vector2 DrawnAt(const std::string& path) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            SceneObject::Find(path)->GetComponent<engine::Collider>()->bounds().center);
        return {p.x, p.y};
    }
    // A finger as the player's sessions move it: down, a move a frame, up.
    void Tap(engine::Vector2 at) {
        engine::Input::SimulateTouch(0, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, double seconds) {
        const int moves = std::max(1, static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
        engine::Input::SimulateTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= moves; ++i) {
            engine::Input::SimulateTouch(
                0, engine::TouchPhase::Moved,
                engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
            Frames(1);
        }
        engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, to);
        Frames(1);
    }

    engine::Scene scene;
};

TEST_F(ShippedWashTest, TheSessionsTouchesSoapRinseAndBringTheNextVehicle) {
    ASSERT_TRUE(scene.IsValid()) << log.Dump();
    EXPECT_THAT(world.contentErrors(), ::testing::IsEmpty());
    auto* wash = SceneObject::Find("Level/Activities/SlimeWash")->GetComponent<SlimeWashActivity>();
    ASSERT_TRUE(RunUntil([&] { return log.Matches("PlaySound \"SFX_Sample_DroneFlyUp\""); }, 60))
        << log.Dump();
    // The patch of floor has no renderer, so it is drawn where its collider is; the walk goes to
    // its marker inside the wash.
    Tap(DrawnAt("Level/Heroes/ToSlimeWash"));
    ASSERT_TRUE(RunUntil([&] { return wash->IsActive(); }, 30)) << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return log.Matches("PlaySound \"SFX_SlimeWash_CarHonk\""); }, 10));
    Seconds(1);  // the camera has come over
    auto* vehicle = wash->CurrentVehicle();
    const std::string v = "Level/Activities/SlimeWash/Actors/" + vehicle->sceneObject()->name();
    const engine::Vector2 left = ScreenOf(v + "/Patch0"), right = ScreenOf(v + "/Patch1");
    for (const char* tool : {"Brush1", "Brush2", "Hose"}) {  // all on screen
        const engine::Vector2 at =
            ScreenOf("Level/Activities/SlimeWash/Actors/" + std::string(tool));
        EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) << tool;
    }
    EXPECT_NEAR(left.x, 843, 20);
    EXPECT_NEAR(left.y, 521, 20);
    EXPECT_NEAR(right.x, 1081, 20);
    EXPECT_NEAR(right.y, 521, 20);
    const std::string actors = "Level/Activities/SlimeWash/Actors/";
    for (int i = 0; i < 5; ++i) {
        Drag(ScreenOf(actors + "Brush1"), {843, 521}, 1.5);
        Seconds(0.3);
    }
    Seconds(0.2);
    EXPECT_TRUE(vehicle->CleanableSlimes()[0]->IsSoaped()) << log.Dump();
    // A hero tapped while nobody carries a brush walks onto the second brush and carries it (the
    // session taps Zinni: the heroes stand elsewhere here, where nobody loaded the menu first); a
    // tap on the carried brush is a tap on its carrier, now the leader, who walks to the right
    // patch and brushes it; standing there, each tap is one more scrub.
    Tap(DrawnAt("Level/Heroes/Hero_Bunjo"));
    ASSERT_TRUE(RunUntil(
        [&] { return log.Matches("PlaySound \"SFX_SlimeWash_ToolPickUp\" 3D at \"Brush2\""); }, 15))
        << log.Dump();
    Seconds(1.5);
    Tap(DrawnAt("Level/Activities/SlimeWash/Actors/Brush2"));
    ASSERT_TRUE(RunUntil(
        [&] { return log.Matches("^OnCharacterCleaningStarted- Tool actor_soap_brush_2$"); }, 15))
        << log.Dump();
    ASSERT_TRUE(RunUntil([&] { return log.Matches("^OnCharacterCleaningEnded - Tool $"); }, 5));
    Tap(DrawnAt("Level/Activities/SlimeWash/Actors/Brush2"));
    Seconds(2.5);
    Tap(DrawnAt("Level/Activities/SlimeWash/Actors/Brush2"));
    Seconds(2.5);
    EXPECT_TRUE(wash->IsVehicleSoaped()) << log.Dump();
    Drag(ScreenOf(actors + "Hose"), {843, 521}, 1.5);
    Drag(ScreenOf(actors + "Hose"), {1081, 521}, 1.5);
    ASSERT_TRUE(RunUntil([&] { return log.Matches("PlaySound \"SFX_Heroes_BigCheer\""); }, 10))
        << log.Dump();
    ASSERT_TRUE(RunUntil(
        [&] { return log.Matches("PlaySound \"SFX_SlimeWash_CarOut\" 3D following"); }, 5));
    ASSERT_TRUE(RunUntil([&] { return wash->RoundsStarted() == 2; }, 10));
    EXPECT_FALSE(log.Matches("SlimeWash.*(Error|Exception)|Unhandled|Unable to cast"))
        << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0) << log.Dump();
}

}  // namespace

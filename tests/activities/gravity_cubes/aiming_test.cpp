// Drag input and the launcher's aim: the pick, the strength by pull length, the turns, the
// release, and the direction tables.
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "activities/gravity_cubes/extensions/extensions.h"
#include "activities/gravity_cubes/input/player_input_controller.h"
#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/activities/gravity_cubes/gravity_cubes_game.h"

namespace {

using namespace gravitycubestest;
using gc::GameMode;
using gc::ThrowDistance;
using gc::TileDirection;
using Ext = gc::Extensions::Extensions;
using ::testing::ElementsAre;

// The value stored in maxDistance acts as a lower bound in these tests: a strength applies from
// that pull length upwards. The tension is the blend shape weight the launcher's mesh reaches at
// that strength.
gcb::ThrowRange Range(ThrowDistance d, float from, float tension = 0) {
    gcb::ThrowRange r;
    r.distanceType = d;
    r.maxDistance = from;
    r.tensionCoeff = tension;
    return r;
}

class AimingTest : public GravityCubesTest {
protected:
    // The collider and the layer let the pick's ray find the launcher, and the input's mask is the
    // bit of that same layer, so the two must change together. The frame before StartPlaying lets
    // the activity load its scene view first.
    void SetUp() override {
        Compose();
        scene.launcher->sceneObject()->AddComponent<engine::BoxCollider>();
        scene.launcher->sceneObject()->SetLayer(kLauncherLayer);
        // Pull lengths of 1, 3 and 5 units start Short, Medium and Long; below 1 just the None
        // entry qualifies.
        scene.launcher->SetThrowRanges(
            {Range(ThrowDistance::None, 0), Range(ThrowDistance::Short, 1, 30),
             Range(ThrowDistance::Medium, 3, 60), Range(ThrowDistance::Long, 5, 90)});
        tension = engine::SceneObject::Create("Mesh")->AddComponent<engine::SkinnedMeshRenderer>();
        model = engine::SceneObject::Create("Model")->transform();
        model->SetParent(scene.launcher->transform(), false);
        scene.launcher->SetParts({tension, model, nullptr, nullptr});
        input = Spawn<gc::Input::PlayerInputController>("Input");
        input->SetInputService(touch);
        input->SetLauncherMask(1 << kLauncherLayer);
        // Records each strength change in the order raised, so a test can see repeats as well as
        // the final value.
        hooks_.push_back(input->OnDistanceTypeChanged.Subscribe(
            [this](ThrowDistance d) { changes.push_back(d); }));
        Frames(1);
        provider->StartPlaying();  // the walking robot has reached the launcher
        Frames(1);
    }
    // Drops the depth, leaving the pixel at which a finger would touch the given world point.
    engine::Vector2 Screen(const engine::Vector3& world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A pull to the point of the launcher's plane at (x, z).
    void PullTo(float x, float z) { touch->DragMove(kFinger, Screen({x, 0.5f, z})); }
    // Starts and ends on the launcher's own point, so the drag begins with no pull. Later moves
    // and the lift must use the same finger id.
    void Pick() { touch->DragStart(Screen({0, 0.5f, 0}), Screen({0, 0.5f, 0}), kFinger); }

    static constexpr int kFinger = 2;
    static constexpr int kLauncherLayer = 9;
    gc::Input::PlayerInputController* input = nullptr;
    engine::SkinnedMeshRenderer* tension = nullptr;
    engine::Transform* model = nullptr;
    std::vector<ThrowDistance> changes;
};

TEST_F(AimingTest, APullPicksTheLastQualifyingStrengthOncePerChangeAndTurnsTheLauncher) {
    Pick();
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Aim);
    EXPECT_EQ(input->Launcher(), scene.launcher);
    // The pulls are 2, 2.4, 3.5 and 2 units long. The first gives Short, the second is still Short
    // and raises nothing, the third passes 3 and gives Medium, and the last falls back to Short:
    // three changes from four moves.
    PullTo(0, -2);
    PullTo(0, -2.4f);
    PullTo(0, -3.5f);
    PullTo(0, -2);
    EXPECT_THAT(changes,
                ElementsAre(ThrowDistance::Short, ThrowDistance::Medium, ThrowDistance::Short));
    EXPECT_EQ(scene.launcher->CurrentDistance(), ThrowDistance::Short);
    // Aimed away from the pull: forward is +z.
    EXPECT_NEAR(model->forward().z, 1, 1e-3);
    // The mesh eases towards its tension, so the weight is read after the easing has had time to
    // reach Short's 30.
    Seconds(1.1);
    EXPECT_NEAR(tension->GetBlendShapeWeight(0), 30, 1e-2);
}

TEST_F(AimingTest, EntriesOutOfOrderTakeTheLastQualifyingOneNotTheLargest) {
    // A pull of 3.5 qualifies for Medium (from 3) and for Short (from 1). Short stands later in
    // the list and wins, so the order of the ranges matters and they need to be listed by rising
    // length.
    scene.launcher->SetThrowRanges({Range(ThrowDistance::None, 0), Range(ThrowDistance::Medium, 3),
                                    Range(ThrowDistance::Short, 1)});
    Pick();
    PullTo(0, -3.5f);
    EXPECT_THAT(changes, ElementsAre(ThrowDistance::Short));
}

TEST_F(AimingTest, TheReleaseComesAfterTheModeAndCarriesTheStrength) {
    std::vector<std::pair<ThrowDistance, GameMode>> releases;
    // The mode is read inside the handler, because a check after DragEnd could not tell whether it
    // changed before or after the release was raised.
    hooks_.push_back(scene.launcher->OnRelease360.Subscribe([&](ThrowDistance d) {
        releases.push_back({d, Modes()->CurrentMode()});
    }));
    Pick();
    PullTo(0, -5.5f);
    touch->DragEnd(kFinger);
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].first, ThrowDistance::Long);
    EXPECT_EQ(releases[0].second, GameMode::Started);
    // The release carries Long, yet the launcher and the listeners end at None, so the next aim
    // starts without a leftover strength.
    EXPECT_EQ(changes.back(), ThrowDistance::None);
    EXPECT_EQ(scene.launcher->CurrentDistance(), ThrowDistance::None);
    EXPECT_EQ(input->Launcher(), nullptr);
    EXPECT_TRUE(scene.view->freeBall()->IsReleased());
}

TEST_F(AimingTest, AReleaseWithoutAStrengthThrowsNothingAndGoesBackToPrepared) {
    int releases = 0;
    hooks_.push_back(scene.launcher->OnRelease360.Subscribe([&](ThrowDistance) { ++releases; }));
    // A drag of half a unit enters Aim but reaches no strength, so the lift has to undo the mode
    // instead of starting a turn.
    Pick();
    PullTo(0, -0.5f);  // under a unit: no strength
    touch->DragEnd(kFinger);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Prepared);
}

TEST_F(AimingTest, APullThatLeavesTheDragPlaneEndsTheDragAsALift) {
    Pick();
    // Sets Short before the pull leaves the plane. That strength is what makes the forced end a
    // throw; with none, the lift would go back to Prepared as in the test above.
    PullTo(0, -2);
    touch->DragMove(kFinger, Screen({0, 6, 20}));  // above the horizon: no point on the plane
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Started);
    EXPECT_EQ(input->Launcher(), nullptr);
    EXPECT_TRUE(scene.view->freeBall()->IsReleased());
}

TEST_F(AimingTest, DragsAreIgnoredOutsideTheirModeAndBelowAPixel) {
    touch->DragStart({0, 0}, {5, 5}, kFinger);  // the ray misses the launcher
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Prepared);
    // The same pick is tried with play off and then on, so the flag alone explains the different
    // result.
    Info()->SetIsPlaying(false);
    Pick();
    EXPECT_EQ(Modes()->CurrentMode(), GameMode::Prepared);
    Info()->SetIsPlaying(true);
    Pick();
    const engine::Vector2 at = Screen({0, 0.5f, 0});
    // Half a pixel of movement is too small to be treated as a pull.
    touch->DragMove(kFinger, {at.x + 0.5f, at.y});
    EXPECT_TRUE(changes.empty());
    // A pull of 2 units would normally give Short; during the celebration it must change nothing.
    Info()->SetIsCelebrationPlaying(true);
    PullTo(0, -2);
    EXPECT_TRUE(changes.empty());
}

TEST_F(AimingTest, AStrengthWithoutARangeIsAnErrorNamingTheLauncherAndIsKept) {
    scene.launcher->SetThrowRanges({Range(ThrowDistance::None, 0)});
    // The mode is set by hand because the launcher is called directly here, without a drag to
    // enter Aim.
    Modes()->UpdateMode(GameMode::Aim);
    // Long has no entry in the shortened list. The error prints its numeric value, 3, and the
    // strength is still stored.
    scene.launcher->UpdateDistance(ThrowDistance::Long);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[LauncherController] No throw range of strength 3 on Launcher"));
    EXPECT_EQ(scene.launcher->CurrentDistance(), ThrowDistance::Long);
}

TEST_F(AimingTest, TileModeTurnsSnapToSectorsAndTheSameDirectionTurnsOnce) {
    Info()->SetIs360Game(false);
    Modes()->UpdateMode(GameMode::Aim);
    scene.launcher->UpdateDirection(TileDirection::CenterRight);
    EXPECT_NEAR(model->forward().x, 1, 1e-3);
    // The model is turned back by hand so that a repeated turn would show. It still faces +z after
    // the second call, so the same direction was skipped.
    model->SetRotation(engine::Quaternion::identity());
    scene.launcher->UpdateDirection(TileDirection::CenterRight);  // no new turn
    EXPECT_NEAR(model->forward().z, 1, 1e-3);
    // Outside Aim the new direction is refused and the stored one stays CenterRight.
    Modes()->UpdateMode(GameMode::Started);  // not available
    scene.launcher->UpdateDirection(TileDirection::TopLeft);
    EXPECT_EQ(scene.launcher->CurrentDirection(), TileDirection::CenterRight);
}

TEST(GravityCubesExtensionsTest, PullsMapToSectorsWithTheLowerBoundIncluded) {
    // Half of a 45 degree sector, in radians: the angle at which two neighbouring sectors meet.
    const float r = 22.5f * 3.14159265f / 180;
    struct Case {
        engine::Vector3 pull;
        TileDirection direction;
    };
    // The direction is opposite to the pull, so pulling towards +z aims at the bottom. The first
    // two cases sit on the edges of BottomCenter: -22.5 degrees still belongs to it, while +22.5
    // already belongs to BottomLeft. A zero pull falls in the same sector as a straight +z one.
    for (const Case& c :
         std::vector<Case>{{{std::sin(r), 0, std::cos(r)}, TileDirection::BottomLeft},
                           {{-std::sin(r), 0, std::cos(r)}, TileDirection::BottomCenter},
                           {{0, 0, -1}, TileDirection::TopCenter},
                           {{0, 0, 0}, TileDirection::BottomCenter},
                           {{1, 0, 0}, TileDirection::CenterLeft},
                           {{-1, 0, 0}, TileDirection::CenterRight},
                           {{-1, 0, -1}, TileDirection::TopRight},
                           {{1, 0, -1}, TileDirection::TopLeft},
                           {{-1, 0, 1}, TileDirection::BottomRight}})
        EXPECT_EQ(Ext::VectorToTileDirection(c.pull), c.direction) << c.pull.x << ", " << c.pull.z;
}

TEST(GravityCubesExtensionsTest, TheTablesAndTheirErrors) {
    std::vector<int> opposite, horizontal, vertical;
    for (int i = 0; i < 8; ++i) {
        const auto d = static_cast<TileDirection>(i);
        opposite.push_back(static_cast<int>(Ext::OppositeDirection(d)));
        horizontal.push_back(static_cast<int>(Ext::ReflectedHorizontalDirection(d)));
        vertical.push_back(static_cast<int>(Ext::ReflectedVerticalDirection(d)));
    }
    // Opposite is four steps on around the eight values, so 1 becomes 5 and 6 becomes 2.
    EXPECT_EQ(opposite, (std::vector<int>{4, 5, 6, 7, 0, 1, 2, 3}));
    // For the even values both reflections equal the opposite, such as 2 to 6. They differ for the
    // odd ones: 1 becomes 3 horizontally and 7 vertically. Applying either table twice gives back
    // the start.
    EXPECT_EQ(horizontal, (std::vector<int>{4, 3, 6, 1, 0, 7, 2, 5}));
    EXPECT_EQ(vertical, (std::vector<int>{4, 7, 6, 5, 0, 3, 2, 1}));
    EXPECT_EQ(Ext::TileDirectionToVector3(TileDirection::BottomLeft), engine::Vector3(-1, 0, -1));
    try {
        // 8 is one past the last direction. The error must name both the argument and the bad
        // value, hence the catch instead of a plain EXPECT_THROW.
        Ext::OppositeDirection(static_cast<TileDirection>(8));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("direction"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("8"));
    }
    EXPECT_THROW(Ext::TileDirectionToVector3(static_cast<TileDirection>(-1)), std::out_of_range);
    EXPECT_FLOAT_EQ(Ext::GetDiagonalSpeedMultiplier(TileDirection::TopRight), 1.4f);
    // Unlike the tables above, the multiplier does not throw on an unknown direction but falls
    // back to 1.
    EXPECT_FLOAT_EQ(Ext::GetDiagonalSpeedMultiplier(static_cast<TileDirection>(9)), 1);
    // Despite its name this rounds to the nearest integer with halves going up: 2.49 gives 2,
    // where a ceiling would give 3, and -1.5 gives -1.
    EXPECT_EQ(Ext::CustomCeilToInt(2.5f), 3);
    EXPECT_EQ(Ext::CustomCeilToInt(2.49f), 2);
    EXPECT_EQ(Ext::CustomCeilToInt(-1.5f), -1);
    // Height is ignored: 3 along x and 4 along z give 5, although the points also differ by 7 in
    // y.
    EXPECT_FLOAT_EQ(Ext::GetDistance({0, 5, 0}, {3, -2, 4}), 5);
}

}  // namespace

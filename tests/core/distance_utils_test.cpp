/*
 * Checks the choice of the nearest candidate, by world distance and by distance on the screen.
 * Candidates are placed so that ties, destroyed objects and the pixel limit each decide a result.
 * The screen tests use kPixelAt10 to turn a pixel count into a world offset at depth 10.
 */
#include "core/geometry/distance_utils.h"

#include <vector>

#include "engine/camera/camera.h"
#include "tests/core/view_geometry.h"
#include "tests/kit/world_test.h"

using engine::Vector3;
using Tamblin::DistanceUtils;

using namespace coretest;

namespace {

class DistanceUtilsTest : public testkit::WorldTest {
protected:
    engine::Transform* At(const Vector3& p) {
        auto* t = engine::SceneObject::Create("Candidate")->transform();
        t->SetPosition(p);
        return t;
    }
};

TEST_F(DistanceUtilsTest, NearestObjectInTheWorldFirstWinsTies) {
    auto* far = At({5, 0, 0});
    auto* nearA = At({0, 0, 2});
    auto* nearB = At({0, 2, 0});
    std::vector<engine::Transform*> all = {far, nearA, nearB};
    // nearA and nearB are both 2 away, so the one earlier in the list wins.
    EXPECT_EQ(DistanceUtils::GetNearestObject(Vector3::zero(), all), nearA);
    // From (0, 3, 0) nearB is 1 away, which beats the earlier entries.
    EXPECT_EQ(DistanceUtils::GetNearestObject({0, 3, 0}, all), nearB);
    EXPECT_EQ(DistanceUtils::GetNearestObject(Vector3::zero(), std::vector<engine::Transform*>{}),
              nullptr);

    // Handles of destroyed objects are passed over.
    std::vector<engine::Ref<engine::Transform>> refs = {far, nearA};
    // From here on the raw list still holds a destroyed transform, so only the handles may be
    // searched.
    engine::Object::DestroyImmediate(nearA->sceneObject());
    EXPECT_EQ(DistanceUtils::GetNearestObject(Vector3::zero(), refs), far);
}

TEST_F(DistanceUtilsTest, ScreenDistanceLimitIsComparedUnsquared) {
    auto* camera = Spawn<engine::Camera>("Cam");
    auto* nine = At({9 * kPixelAt10, 0, 10});     // 9 pixels right of the centre: 81
    auto* eleven = At({0, 11 * kPixelAt10, 10});  // 11 pixels up: 121
    auto* deep = At({0, 0, 400});                 // far behind the target, but 0 pixels away
    Vector3 target{0, 0, 10};

    std::vector<engine::Transform*> two = {eleven, nine};
    // The limit is held against the squared pixel distance: 81 is under 100 and 121 is not,
    // although 11 pixels would be under 100.
    EXPECT_EQ(DistanceUtils::GetNearestObjectByScreenDistance(target, two, camera, 100), nine);
    EXPECT_EQ(
        DistanceUtils::GetNearestObjectByScreenDistance(target, std::vector{eleven}, camera, 100),
        nullptr);
    // Both are under 150 now, and the nearer one still wins from second place in the list.
    EXPECT_EQ(DistanceUtils::GetNearestObjectByScreenDistance(target, two, camera, 150), nine);
    std::vector<engine::Transform*> withDeep = {nine, deep};
    // Depth does not count on the screen: 0 beats 81 even though the object is 390 units behind
    // the target.
    EXPECT_EQ(DistanceUtils::GetNearestObjectByScreenDistance(target, withDeep, camera, 100), deep);
}

}  // namespace

#include "sandbox/attach_points/attach_point.h"

#include <vector>

#include "core/geometry/distance_utils.h"
#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "tests/core/view_geometry.h"
#include "tests/kit/world_test.h"

using Tamblin::AttachPoints::AttachPoint;

namespace {

class AttachPointTest : public testkit::WorldTest {};

TEST_F(AttachPointTest, SnapDistanceIsAFractionOfTheScreenHeightInPixels) {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* point = Spawn<AttachPoint>();
    EXPECT_FLOAT_EQ(point->SnapDistance(), 91.8f);  // 0.085 x 1080, set when created

    // A later resolution change is not seen until the fraction is set again.
    engine::Screen::SetResolution(1000, 500, true);
    EXPECT_FLOAT_EQ(point->SnapDistance(), 91.8f);
    point->SetSnapDistance(0.1f);
    EXPECT_FLOAT_EQ(point->SnapDistance(), 50.0f);  // 0.1 x 500
    EXPECT_FLOAT_EQ(AttachPoint::CalculateScreenSnapDistance(0.5f), 250.0f);
}

}  // namespace

namespace {

class NearestAttachPointTest : public testkit::WorldTest {
protected:
    AttachPoint* PointAt(const engine::Vector3& p) {
        auto* point = Spawn<AttachPoint>("Point");
        point->transform()->SetPosition(p);
        return point;
    }
};

TEST_F(NearestAttachPointTest, EachPointSnapsWithinItsOwnReach) {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* camera = Spawn<engine::Camera>("Cam");
    // The default reach is 0.085 x 1080 = 91.8 px.
    const float pixel = coretest::kPixelAt10;
    auto* within = PointAt({90 * pixel, 0, 10});
    auto* beyond = PointAt({-93 * pixel, 0, 10});
    auto* twin = PointAt({90 * pixel, 0, 10});  // exactly as near as `within`
    engine::Vector3 target{0, 0, 10};
    using Tamblin::DistanceUtils;

    std::vector<AttachPoint*> points = {beyond, within, twin};
    EXPECT_EQ(DistanceUtils::GetNearestAttachPointByScreenDistance(target, points, camera), within);
    EXPECT_EQ(
        DistanceUtils::GetNearestAttachPointByScreenDistance(target, std::vector{beyond}, camera),
        nullptr);
    beyond->SetSnapDistance(0.1f);  // 108 px
    EXPECT_EQ(
        DistanceUtils::GetNearestAttachPointByScreenDistance(target, std::vector{beyond}, camera),
        beyond);
    within->SetSnapDistance(0.05f);  // 54 px: now only its twin qualifies at 90 px
    EXPECT_EQ(DistanceUtils::GetNearestAttachPointByScreenDistance(target, points, camera), twin);
}

}  // namespace

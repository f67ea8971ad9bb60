/*
 * Captures what the debug drawing helpers emit, through a line sink, and compares the segment
 * endpoints with shapes worked out by hand. The sink itself checks colour, the value 2 and the
 * depth flag, so a draw call in these tests has to pass red and 2 or it fails there. The captured
 * lines pile up across draw calls, which is why a test that draws a second shape for comparison
 * clears them first.
 */
#include "core/util/debug_draw.h"

#include <gmock/gmock.h>

#include "engine/loop/world.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"

using Core::Util::DebugDraw::DebugDraw;
using engine::Bounds;
using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

// Holds the endpoints alone, since the sink has already checked the other arguments when a line is
// stored.
struct Line {
    Vector3 a, b;
};

class DebugDrawTest : public ::testing::Test {
protected:
    std::vector<Line> lines;
    void SetUp() override {
        DebugDraw::SetLineSink(
            [this](const Vector3& a, const Vector3& b, const Color& c, float d, bool depth) {
                EXPECT_FALSE(depth);
                EXPECT_EQ(c, Color(1, 0, 0, 1));
                EXPECT_EQ(d, 2.0f);
                lines.push_back({a, b});
            });
    }
    // The sink captures this, so it has to be removed before the fixture is destroyed; a later
    // draw would otherwise write into a dead object.
    void TearDown() override { DebugDraw::SetLineSink(nullptr); }

    std::vector<Vector3> Starts() const {
        std::vector<Vector3> out;
        for (auto& l : lines) out.push_back(l.a);
        return out;
    }
    static constexpr Color kRed{1, 0, 0, 1};
};

TEST_F(DebugDrawTest, AFourSegmentCircleIsASquareOnTheCircle) {
    // Flat on the ground: the plane across up, the Y radius along forward.
    DebugDraw::DrawCircle({1, 0, 0}, Vector3::forward(), Vector3::up(), 2, 4, kRed, 2);
    ASSERT_EQ(lines.size(), 4u);
    // With centre (1, 0, 0) and radius 2 the walk starts at x = 1 - 2 = -1, then takes quarter
    // turns through +z, +x and -z.
    EXPECT_THAT(Starts(), ElementsAre(Vector3(-1, 0, 0), Vector3(1, 0, 2), Vector3(3, 0, 0),
                                      Vector3(1, 0, -2)));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i].b, lines[(i + 1) % 4].a);  // closed

    lines.clear();
    DebugDraw::DrawEllipse({}, Vector3::forward(), Vector3::up(), 3, 1, 4, kRed, 2);
    // The X radius of 3 shows at the first point and the Y radius of 1 a quarter turn later, along
    // forward.
    EXPECT_NEAR(lines[0].a.magnitude(), 3.0f, 1e-5f);
    EXPECT_EQ(lines[1].a, Vector3(0, 0, 1));
}

TEST_F(DebugDrawTest, NoSegmentsDrawNothingAndASphereIsThreeCircles) {
    DebugDraw::DrawCircle({}, Vector3::forward(), Vector3::up(), 1, 0, kRed, 2);
    DebugDraw::DrawCircle({}, Vector3::forward(), Vector3::up(), 1, -3, kRed, 2);
    // Zero and negative segment counts are accepted and emit nothing, not even a degenerate line.
    EXPECT_TRUE(lines.empty());
    DebugDraw::DrawSphere({}, 1, 8, kRed, 2);
    // Three circles of 8 segments give 24 lines, and their starts lie one radius from the centre.
    EXPECT_EQ(lines.size(), 24u);
    for (auto& l : lines) EXPECT_NEAR(l.a.magnitude(), 1.0f, 1e-5f);
}

TEST_F(DebugDrawTest, ABoxIsCentredOnThePositionNotOnTheBounds) {
    Bounds bounds({100, 100, 100}, {2, 4, 6});
    // The size (2, 4, 6) is halved to (1, 2, 3) around (10, 0, 0), so x runs from 9 to 11, y from
    // -2 to 2 and z from -3 to 3. The bounds' own centre of 100 must not show up anywhere.
    DebugDraw::DrawBounds(bounds, {10, 0, 0}, Quaternion::identity(), kRed, 2);
    ASSERT_EQ(lines.size(), 12u);
    // The −z face first, from (−x, +y) clockwise, then the +z face, then the joining edges.
    EXPECT_EQ(lines[0].a, Vector3(9, 2, -3));
    EXPECT_EQ(lines[0].b, Vector3(11, 2, -3));
    EXPECT_EQ(lines[3].b, Vector3(9, 2, -3));
    EXPECT_EQ(lines[4].a, Vector3(9, 2, 3));
    EXPECT_EQ(lines[8].a, Vector3(9, 2, -3));
    EXPECT_EQ(lines[8].b, Vector3(9, 2, 3));

    lines.clear();
    DebugDraw::DrawBounds(bounds, {}, Quaternion::Euler(0, 90, 0), kRed, 2);
    // With the position at the origin, a corner is just its half-size offset turned by the
    // rotation.
    EXPECT_EQ(lines[0].a, Quaternion::Euler(0, 90, 0) * Vector3(-1, 2, -3));
}

TEST_F(DebugDrawTest, APositionIsThreeAxisLines) {
    DebugDraw::DrawPosition({1, 1, 1}, 0.5f, kRed, 2);
    ASSERT_EQ(lines.size(), 3u);
    // The order is up, forward, right, and an end lies at 1 + 0.5 = 1.5 on its own axis.
    EXPECT_EQ(lines[0].b, Vector3(1, 1.5f, 1));
    EXPECT_EQ(lines[1].b, Vector3(1, 1, 1.5f));
    EXPECT_EQ(lines[2].b, Vector3(1.5f, 1, 1));
}

}  // namespace

TEST_F(DebugDrawTest, AColliderBoxSitsOnItsTransformNotOnItsOffsetCentre) {
    engine::World world;
    auto* go = engine::SceneObject::Create("Box");
    go->transform()->SetPosition(Vector3(5, 0, 0));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(0, 3, 0));
    box->SetSize(Vector3(2, 2, 2));
    DebugDraw::DrawColliderBox(*box, Color(1, 0, 0, 1), 2.0f);
    ASSERT_EQ(lines.size(), 12u);
    Bounds around;
    // Starts from a zero-size box at a drawn point, so that a default box cannot stretch the
    // result.
    around.SetMinMax(lines[0].a, lines[0].a);
    for (auto& l : lines) {
        around.Encapsulate(l.a);
        around.Encapsulate(l.b);
    }
    // The centre is (5, 0, 0) and not (5, 3, 0): the collider's centre offset is left out, while
    // its size of 2 gives extents of 1.
    EXPECT_TRUE(around.center == Vector3(5, 0, 0));
    EXPECT_TRUE(around.extents == Vector3(1, 1, 1));
}

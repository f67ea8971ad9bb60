// The painting page's zoom steps between the painting manager's limits, and the brushes' intro
// slide, in simulated frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "coloring/screen/coloring_canvas_intro_animations.h"
#include "coloring/screen/coloring_global_zoom_control.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/coloring/painting_fixture.h"

using namespace engine;

namespace {

class ZoomStepsTest : public painting_test::PaintingTest {
protected:
    ColoringGlobalZoomControl* zoom = nullptr;

    // The base fixture is set up first, and the camera is handed over before the single frame
    // runs, so the control already has it in that frame.
    void SetUp() override {
        PaintingTest::SetUp();
        Init();
        zoom = Spawn<ColoringGlobalZoomControl>("Zoom");
        zoom->SetColoringCamera(camera);
        Frames(1);
    }
};

// The orthographic size shrinks as the view gets closer, so the minimum zoom multiplier is the
// larger number. With limits of 6 and 1, say, a step is 1: four steps in give 2, five give 1, and
// a sixth stays at 1 instead of reaching 0.
TEST_F(ZoomStepsTest, FiveStepsInReachTheClosestViewAndASixthStaysThere) {
    const float widest = painting_test::PaintingManager::minZoomMultiplier();
    const float closest = painting_test::PaintingManager::maxZoomMultiplier();
    ASSERT_GT(widest, closest);
    EXPECT_FLOAT_EQ(zoom->zoomStep(), (widest - closest) / 5);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), widest);
    const Vector3 start = camera->transform()->localPosition();
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        zoom->ApplyZoom(-1);
        Seconds(0.25);
        EXPECT_NEAR(camera->orthographicSize(),
                    std::max(widest - zoom->zoomStep() * float(step), closest), 1e-4f);
    }
    EXPECT_EQ(camera->transform()->localPosition(), start);  // zooming in leaves it
    // Ten steps outwards are twice the whole range, so this exercises the limit at the wide end.
    zoom->ApplyZoom(10);
    Seconds(0.25);
    EXPECT_NEAR(camera->orthographicSize(), widest, 1e-4f);
}

TEST_F(ZoomStepsTest, AZeroStepKeepsTheSizeAndPullsTheCameraHalfwayBack) {
    const float size = camera->orthographicSize();
    // Each axis is halved, depth included: (0.2, -0.1, -10) becomes (0.1, -0.05, -5).
    camera->transform()->SetLocalPosition({0.2f, -0.1f, -10});
    zoom->ApplyZoom(0);
    Seconds(0.25);
    EXPECT_NEAR(camera->orthographicSize(), size, 1e-5f);
    const Vector3 p = camera->transform()->localPosition();
    EXPECT_NEAR(p.x, 0.1f, 1e-5f);
    EXPECT_NEAR(p.y, -0.05f, 1e-5f);
    EXPECT_NEAR(p.z, -5, 1e-4f);
}

class BrushIntroTest : public testkit::WorldTest {};

// Brush i begins to slide at 0.8 + 0.06 * i seconds, so the tenth, with index 9, begins at 1.34 s.
// The frames below add up to 0.52, 0.77, 0.83, 1.32, 1.38 and 1.88 s, which puts checks shortly
// before and after the first and the last start.
TEST_F(BrushIntroTest, TenBrushesPopInSixHundredthsApartAfterHalfASecond) {
    auto* canvas = SceneObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    canvas->PlaceOnScreen();
    auto* intro = Spawn<ColoringCanvasIntroAnimations>("Toolbar");
    std::vector<RectTransform*> brushes;
    for (int i = 0; i < 10; ++i) {
        auto* rt = dynamic_cast<RectTransform*>(
            SceneObject::CreateWith<RectTransform>("Brush")->transform());
        rt->SetParent(canvas->transform(), false);
        rt->SetAnchoredPosition({40, 100.0f * float(i)});
        intro->AnimateBrushIntro(rt, -1, i);
        brushes.push_back(rt);
    }
    RectTransform* first = brushes.front();
    RectTransform* last = brushes.back();
    // AnimateBrushIntro itself has set the horizontal scale to zero, as no frame has run yet.
    EXPECT_EQ(last->localScale(), Vector3(0, 1, 1));
    Frames(52, 0.01f);
    EXPECT_EQ(last->localScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(last->anchoredPosition().x, -260);  // 300 towards its side, waiting
    Frames(25, 0.01f);                                  // 0.77 s: none has started
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, -260);
    Frames(6, 0.01f);  // 0.83 s: the first (0.8 s) has
    EXPECT_GT(first->anchoredPosition().x, -260);
    Frames(49, 0.01f);  // 1.32 s: the last (0.5 + 0.84 s) not yet
    EXPECT_FLOAT_EQ(last->anchoredPosition().x, -260);
    Frames(6, 0.01f);
    EXPECT_GT(last->anchoredPosition().x, -260);
    // At 1.88 s the last brush has had 0.54 s to slide and must rest exactly on the x it was
    // given.
    Frames(50, 0.01f);
    for (auto* b : brushes) EXPECT_FLOAT_EQ(b->anchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(last->anchoredPosition().y, 900);
}

}  // namespace

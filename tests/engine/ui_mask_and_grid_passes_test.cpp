// Rectangular masks in ray casts, the grid's cell passes a subclass takes over, and the camera a
// pointer's press went through.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/kit/screen_canvas.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

class UiMaskTest : public testkit::WorldTest {};

// Asks the ray caster directly, so no event system is needed. The object may stand anywhere in the
// results, not only on top.
bool Hits(const Vector2& at, const SceneObject* go) {
    std::vector<RaycastResult> results;
    GraphicRaycaster::Raycast(at, results);
    for (auto& r : results)
        if (r.sceneObject.get() == go) return true;
    return false;
}

TEST_F(UiMaskTest, AnEnabledMaskHidesWhatLiesOutsideItsRectangleFromRayCasts) {
    Canvas* canvas = testkit::ScreenCanvas();
    RectTransform* window =
        testkit::CentredRect("Window", canvas->transform(), {500, 500}, {200, 200});
    // The mask works without an Image on the window, so the item is the only graphic here.
    auto* mask = window->sceneObject()->AddComponent<RectMask2D>();
    // Half inside the window, half out of it.
    RectTransform* item = testkit::CentredRect("Item", window, {600, 500}, {200, 100});
    // The window covers x 400 to 600 and the item 500 to 700. At 550 both contain the point; at
    // 650 only the item does.
    auto* image = item->sceneObject()->AddComponent<Image>();
    Frames(1);
    EXPECT_TRUE(Hits({550, 500}, image->sceneObject()));
    EXPECT_FALSE(Hits({650, 500}, image->sceneObject()));
    // The same point hits as soon as the mask is off, with no frame in between.
    mask->SetEnabled(false);
    EXPECT_TRUE(Hits({650, 500}, image->sceneObject()));
}

// Lays every child out in one row of 10-unit cells, to show its passes run instead of the grid's.
class RowGrid : public GridLayoutGroup {
    ENGINE_OBJECT(RowGrid, GridLayoutGroup)
public:
    // The axis of each pass in the order they ran.
    std::vector<int> passes;

protected:
    // Axis 0 sets the sizes and axis 1 the places, so both passes must run, in that order, for a
    // finished row. Places are set along x even in the second pass: child 2 starts at 20.
    void SetCellsAlongAxis(int axis) override {
        passes.push_back(axis);
        const auto& children = rectChildren();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (axis == 0)
                children[i]->SetSizeDelta({10, 10});
            else
                SetChildAlongAxis(children[i], 0, 10.0f * static_cast<float>(i), 10);
        }
    }
};
ENGINE_REGISTER(RowGrid, GridLayoutGroup, "UiMaskTests.RowGrid")

TEST_F(UiMaskTest, AGridSubclassLaysItsCellsOutItsOwnWayInBothPasses) {
    auto* root =
        dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>("Grid")->transform());
    root->SetSizeDelta({300, 300});
    auto* grid = root->sceneObject()->AddComponent<RowGrid>();
    std::vector<RectTransform*> children;
    // The children keep their default size until the first pass makes them 10 x 10.
    for (int i = 0; i < 3; ++i) {
        auto* c =
            dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>("C")->transform());
        c->SetParent(root, false);
        children.push_back(c);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // One horizontal pass and then one vertical; a repeated or swapped pass would fail.
    EXPECT_EQ(grid->passes, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(children[2]->anchoredPosition().x, 25);  // 20 + half a cell
    EXPECT_FLOAT_EQ(children[2]->sizeDelta().x, 10);
}

// Keeps what the last press carried. `pressed` is needed beside `camera`, because a null camera is
// also the starting value and could not show that a press had arrived.
struct PressCamera : GameBehaviour, IPointerDownHandler {
    ENGINE_OBJECT(PressCamera, GameBehaviour)
public:
    bool pressed = false;
    Camera* camera = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        pressed = true;
        camera = e.pressEventCamera();
    }
};
ENGINE_REGISTER(PressCamera, GameBehaviour, "UiMaskTests.PressCamera")

TEST_F(UiMaskTest, APressKnowsTheCameraItsCanvasCastsWith) {
    // Delivers the touch to the handler; a ray cast alone would not call it.
    Spawn<EventSystem>("EventSystem");
    Canvas* canvas = testkit::ScreenCanvas();
    auto* box = testkit::CentredRect("Box", canvas->transform(), {300, 300});
    box->sceneObject()->AddComponent<Image>();
    auto* recorder = box->sceneObject()->AddComponent<PressCamera>();
    Input::SimulateTouch(0, TouchPhase::Began, {300, 300});
    Frames(1);
    // Stops here when no press came, since the null check below would then pass without meaning
    // anything.
    ASSERT_TRUE(recorder->pressed);
    EXPECT_EQ(recorder->camera, nullptr);  // an overlay canvas casts without a camera
    // Input is reached through static calls, so the finger is lifted again before the test ends.
    Input::SimulateTouch(0, TouchPhase::Ended, {300, 300});
    Frames(1);
}

}  // namespace

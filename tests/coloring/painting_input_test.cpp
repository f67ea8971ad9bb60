// Gestures on the canvas from simulated touches: tap, hold, drag, two-finger undo, pinch, and
// the cases that start nothing.
#include "coloring/painting/painting_inputs.h"
#include "engine/app/application_pause.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/coloring/painting_fixture.h"

using namespace painting_test;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Starts each test on an initialised white page with a red brush picked, so that a touch on the
// canvas is enough to paint.
class PaintingInputTest : public PaintingTest {
protected:
    void SetUp() override {
        PaintingTest::SetUp();
        Init();
        manager->SelectedLayerData = std::make_shared<LayerData>(Tool(LayerType::Brush, 20, 5));
        manager->LayerColor = {1, 0, 0, 1};
        manager->BrushName = "Crayon";
    }
    // The point is converted with the camera as it stands at the time, so after a zoom the same
    // canvas point lands on another pixel. The pinch tests send raw pixels instead.
    void Touch(int finger, TouchPhase phase, Vector2 canvasPoint) {
        Input::SimulateTouch(finger, phase, ScreenOf(canvasPoint.x, canvasPoint.y));
    }
    // Lifting a finger does not end a gesture at once, so results are read only after the manager
    // reports that none is running.
    void Settle() {
        RunUntil([this] { return !manager->gestureRunning(); }, 2.0);
    }
};

}  // namespace

TEST_F(PaintingInputTest, AQuickTapPaintsItsPointAsOneLayer) {
    Touch(0, TouchPhase::Began, {0.5f, 0.5f});
    // The manager has to see the finger down for a frame before it lifts.
    Frames(1);
    EXPECT_TRUE(manager->gestureRunning());
    Touch(0, TouchPhase::Ended, {0.5f, 0.5f});
    Settle();
    EXPECT_EQ(manager->undoLayerList().size(), 1u);
    EXPECT_FALSE(IsWhite(At(0.5f, 0.5f)));
    EXPECT_THAT(manager->usedTools(), ::testing::ElementsAre("Crayon"));
}

TEST_F(PaintingInputTest, AFingerHeldStillBecomesADragThatFollowsItUntilItLifts) {
    Touch(0, TouchPhase::Began, {0.3f, 0.5f});
    Seconds(0.15);  // held still past the time limit
    // Ten steps of 0.04 take the finger from 0.3 to 0.7; the checks below read the start, the
    // middle and the end of that path.
    for (int i = 1; i <= 10; ++i) {
        Touch(0, TouchPhase::Moved, {0.3f + 0.04f * static_cast<float>(i), 0.5f});
        Frames(1);
    }
    Touch(0, TouchPhase::Ended, {0.7f, 0.5f});
    Settle();
    ASSERT_EQ(manager->undoLayerList().size(), 1u);
    EXPECT_FALSE(IsWhite(At(0.3f, 0.5f)));
    EXPECT_FALSE(IsWhite(At(0.5f, 0.5f)));
    EXPECT_FALSE(IsWhite(At(0.7f, 0.5f)));
}

TEST_F(PaintingInputTest, AStrokeComingDownAsTheLastOneEndsIsNotLost) {
    // Four quick strokes down the canvas, each coming down in the frame after the one before
    // lifted.
    const float xs[] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (float x : xs) {
        Touch(0, TouchPhase::Began, {x, 0.1f});
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            Touch(0, TouchPhase::Moved, {x, 0.1f + 0.1f * static_cast<float>(i)});
            Frames(1);
        }
        Touch(0, TouchPhase::Ended, {x, 0.5f});
        // A single frame, not Settle, so the next finger comes down while this stroke may still be
        // finishing.
        Frames(1);
    }
    Settle();
    EXPECT_EQ(manager->undoLayerList().size(), 4u);
    // The last step goes from y 0.4 to 0.5, so paint at 0.45 shows that the end of each stroke was
    // kept too.
    for (float x : xs) EXPECT_FALSE(IsWhite(At(x, 0.45f))) << x;

    // A drag that came down while a tap finished paints from where the finger is when its
    // gesture starts, not from where it came down.
    Touch(0, TouchPhase::Began, {0.5f, 0.8f});
    Frames(1);
    Touch(0, TouchPhase::Ended, {0.5f, 0.8f});
    // The second finger lands in the same frame in which the first one lifts, while the tap's
    // gesture is still running.
    Touch(1, TouchPhase::Began, {0.1f, 0.6f});
    Frames(1);
    // The finger moves on before its own gesture can start, so the stroke should begin at 0.3 and
    // leave 0.1 white.
    Touch(1, TouchPhase::Moved, {0.3f, 0.6f});
    Settle();
    // Settle returns when the tap is done; the waiting finger needs one more frame to start its
    // gesture.
    Frames(1);
    ASSERT_TRUE(manager->gestureRunning()) << "the held finger started the next gesture";
    for (int i = 1; i <= 5; ++i) {
        Touch(1, TouchPhase::Moved, {0.3f + 0.08f * static_cast<float>(i), 0.6f});
        Frames(1);
    }
    Touch(1, TouchPhase::Ended, {0.7f, 0.6f});
    Settle();
    // Four strokes, the tap and the drag make six layers.
    EXPECT_EQ(manager->undoLayerList().size(), 6u);
    EXPECT_TRUE(IsWhite(At(0.1f, 0.6f)));
    EXPECT_FALSE(IsWhite(At(0.3f, 0.6f)));
    EXPECT_FALSE(IsWhite(At(0.7f, 0.6f)));
}

TEST_F(PaintingInputTest, AFingerAGestureTookStartsNothingAfterItUntilItLifts) {
    // A pinch ends when one finger lifts; the other, still down and moving, draws nothing.
    Input::SimulateTouch(0, TouchPhase::Began, {900, 540});
    Input::SimulateTouch(1, TouchPhase::Began, {1020, 540});
    // Two fingers held this long count as a pinch; a shorter touch would be a two-finger tap,
    // which undoes.
    Seconds(0.2);
    Input::SimulateTouch(0, TouchPhase::Ended, {900, 540});
    Settle();
    for (int i = 1; i <= 10; ++i) {
        Touch(1, TouchPhase::Moved, {0.3f + 0.04f * static_cast<float>(i), 0.5f});
        Frames(1);
        // Checked in every frame, since a gesture that started and ended between two checks would
        // otherwise go unseen.
        EXPECT_FALSE(manager->gestureRunning());
    }
    Touch(1, TouchPhase::Ended, {0.7f, 0.5f});
    Frames(2);
    EXPECT_FALSE(manager->CanUndo());
    // Lifted and down again, it paints.
    Touch(1, TouchPhase::Began, {0.5f, 0.5f});
    Frames(1);
    Touch(1, TouchPhase::Ended, {0.5f, 0.5f});
    Settle();
    EXPECT_EQ(manager->undoLayerList().size(), 1u);
}

TEST_F(PaintingInputTest, ATwoFingerTapUndoesAndTwoHeldFingersPinchWithinTheZoomLimits) {
    Touch(0, TouchPhase::Began, {0.5f, 0.5f});
    Frames(1);
    Touch(0, TouchPhase::Ended, {0.5f, 0.5f});
    Settle();
    // The two-finger tap needs a layer to take away, so the test stops here if the first tap left
    // none.
    ASSERT_TRUE(manager->CanUndo());

    Touch(0, TouchPhase::Began, {0.4f, 0.5f});
    Touch(1, TouchPhase::Began, {0.6f, 0.5f});
    // Two frames are short enough for the pair of touches to count as a tap and not as a pinch.
    Frames(2);
    Touch(0, TouchPhase::Ended, {0.4f, 0.5f});
    Touch(1, TouchPhase::Ended, {0.6f, 0.5f});
    Settle();
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_TRUE(manager->CanRedo());

    // Spreading far zooms in to the closest size and no further.
    const float widest = PaintingManager::minZoomMultiplier();
    const float closest = PaintingManager::maxZoomMultiplier();
    Input::SimulateTouch(0, TouchPhase::Began, {900, 540});
    Input::SimulateTouch(1, TouchPhase::Began, {1020, 540});
    Seconds(0.2);
    // The fingers go from 120 pixels apart to 1720, over fourteen times as far, so the limit is
    // reached well before the end. They also rise by 20 pixels, which makes the pinch move as well
    // as zoom.
    for (int i = 1; i <= 20; ++i) {
        Input::SimulateTouch(0, TouchPhase::Moved, {900.0f - 40.0f * static_cast<float>(i), 560});
        Input::SimulateTouch(1, TouchPhase::Moved, {1020.0f + 40.0f * static_cast<float>(i), 560});
        Frames(1);
        // Tested in each frame, so the size may not overshoot the limit for a moment and then
        // spring back.
        EXPECT_GE(camera->orthographicSize(), closest - 1e-5f);
    }
    EXPECT_NEAR(camera->orthographicSize(), closest, 1e-5f);
    EXPECT_TRUE(manager->CanRedo());  // a pinch draws nothing
    engine::Vector3 at = camera->transform()->localPosition();
    // The room to move sideways grows with the zoom. At the widest size the bound is 0, which is
    // why the camera must end up centred below.
    EXPECT_LE(std::abs(at.x), (widest - closest) * 0.75f + 1e-5f);

    // Pinching back, twice over, stops at the widest size, where the camera sits at the centre.
    for (int pinch = 0; pinch < 2; ++pinch) {
        // The first pass uses the two fingers still down from the spread. The second puts them
        // down again where that spread ended, at 100 and 1820.
        if (pinch == 1) {
            Input::SimulateTouch(0, TouchPhase::Began, {100, 540});
            Input::SimulateTouch(1, TouchPhase::Began, {1820, 540});
            Seconds(0.2);
        }
        for (int i = 19; i >= 0; --i) {
            Input::SimulateTouch(0, TouchPhase::Moved,
                                 {900.0f - 40.0f * static_cast<float>(i), 540});
            Input::SimulateTouch(1, TouchPhase::Moved,
                                 {1020.0f + 40.0f * static_cast<float>(i), 540});
            Frames(1);
        }
        Input::SimulateTouch(0, TouchPhase::Ended, {900, 540});
        Input::SimulateTouch(1, TouchPhase::Ended, {1020, 540});
        Settle();
    }
    // The second pass pinches from a view that should already be at the widest size, so the limit
    // has to hold against further pinching too.
    EXPECT_NEAR(camera->orthographicSize(), widest, 1e-5f);
    at = camera->transform()->localPosition();
    EXPECT_NEAR(at.x, 0, 1e-5f);
    EXPECT_NEAR(at.y, 0, 1e-5f);
}

TEST_F(PaintingInputTest, NoGestureStartsOverTheInterfaceOrInTutorialMode) {
    Spawn<engine::EventSystem>("EventSystem");
    auto* ui = engine::SceneObject::CreateWith<engine::RectTransform>("Toolbar")
                   ->AddComponent<engine::Canvas>();
    ui->PlaceOnScreen();
    auto* button = engine::SceneObject::CreateWith<engine::RectTransform>("Button");
    auto* rect = dynamic_cast<engine::RectTransform*>(button->transform());
    rect->SetParent(ui->transform(), false);
    rect->SetSizeDelta({200, 200});
    // The button is laid over a point of the canvas, so only the interface can keep this touch
    // from painting.
    Vector2 at = ScreenOf(0.2f, 0.5f);
    engine::Vector3 parent = ui->transform()->position();
    // The anchored position is relative to the parent, so the parent's own place is taken off the
    // screen point.
    rect->SetAnchoredPosition(at - Vector2(parent.x, parent.y));
    // The image gives the button a surface for the touch to hit.
    button->AddComponent<engine::Image>();

    // Slid from the button onto the canvas, it still starts nothing.
    Input::SimulateTouch(0, TouchPhase::Began, at);
    Frames(1);
    EXPECT_FALSE(manager->gestureRunning());
    Touch(0, TouchPhase::Moved, {0.6f, 0.5f});
    Frames(2);
    EXPECT_FALSE(manager->gestureRunning());
    Touch(0, TouchPhase::Ended, {0.6f, 0.5f});
    // Leaves time for the lifted finger to be forgotten before the next case begins.
    Frames(3);

    // Nor does one that came down in tutorial mode, once the mode is off.
    manager->tutorialModeEnabled = true;
    Touch(1, TouchPhase::Began, {0.7f, 0.5f});
    Frames(1);
    EXPECT_FALSE(manager->gestureRunning());
    // The mode goes off while the finger is still down; what counts is the state when it came
    // down.
    manager->tutorialModeEnabled = false;
    Frames(2);
    EXPECT_FALSE(manager->gestureRunning());
    Touch(1, TouchPhase::Ended, {0.7f, 0.5f});
    Frames(3);
    // Covers both cases at once: neither touch left a layer behind.
    EXPECT_FALSE(manager->CanUndo());
}

TEST_F(PaintingInputTest, LosingFocusStopsAStrokeWhereItWas) {
    Touch(0, TouchPhase::Began, {0.3f, 0.5f});
    Frames(1);
    Touch(0, TouchPhase::Moved, {0.4f, 0.5f});
    Frames(2);
    ASSERT_TRUE(manager->gestureRunning());
    // The gesture ends inside this call, with no frame in between, and what was drawn so far stays
    // as one layer to undo.
    engine::ApplicationFocus::SetFocused(false);
    EXPECT_FALSE(manager->gestureRunning());
    EXPECT_EQ(manager->undoLayerList().size(), 1u);
    Touch(0, TouchPhase::Moved, {0.7f, 0.5f});
    Frames(2);
    // The finger moved on to 0.7 after the focus was lost, so paint at 0.65 would mean the stroke
    // had gone on.
    EXPECT_TRUE(IsWhite(At(0.65f, 0.5f)));
}

namespace {

// Counts the points it gets and costs one quad per point.
class CountingLayer : public ILayer {
public:
    void AddPoint(const PointData&) override { ++points; }
    void PredrawLayerUpdates() override {}
    void DrawLayerUpdates() override {}
    void PredrawLayer() override {}
    void RedrawLayer() override {}
    // With a cost equal to the number of points, a cap of 5 is reached at the fifth point.
    int GetRedrawCost() const override { return points; }
    int points = 0;
};

// Gives the coroutine an object to run on, since this drag is made by hand and not by the manager.
class DragRunner : public engine::GameBehaviour {};

}  // namespace

TEST_F(PaintingInputTest, AStrokeStopsAtItsCostCapWhileTheFingerStaysDown) {
    Input::SimulateTouch(5, TouchPhase::Began, {100, 100});
    Frames(1);
    auto layer = std::make_shared<CountingLayer>();
    int added = 0, draws = 0;
    // Screen points pass through unchanged and the cap is 5. The input and the counters its
    // callbacks capture are locals, so they must outlive the coroutine started from it.
    OneFingerDragPaintingInput drag(
        Input::GetTouch(0), {}, layer, [](Vector2 s) { return s; }, 5,
        [&](const LayerPtr&) { ++added; }, [&](const LayerPtr&) { ++draws; });
    auto* runner = Spawn<DragRunner>();
    engine::Coroutine running = runner->StartCoroutine(drag.Process());
    // The finger never lifts, so the cap is the only thing that can end the drag within these ten
    // frames.
    Frames(10);
    EXPECT_FALSE(running.running());
    // The layer is handed over once for the whole stroke, while drawing happens once for each
    // point.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(layer->points, 5);
    EXPECT_EQ(draws, 5);
}

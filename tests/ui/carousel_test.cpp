#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/ui/ui_test.h"
#include "ui/carousel/cover_flow_view.h"

namespace carouseltest {

// Records what the carousel asks of its cells.
class RecordingCell : public Tamblin::UI::AbstractCoverFlowCell {
    ENGINE_OBJECT(RecordingCell, Tamblin::UI::AbstractCoverFlowCell)
public:
    std::string ID() const override { return "RecordingCell"; }
    void HandleActiveTap() override { ++activeTaps; }
    void SetExtraInfoVisibility(bool visible) override { extraInfo = visible; }
    int activeTaps = 0;
    bool extraInfo = false;
};

}  // namespace carouseltest

ENGINE_REGISTER(carouseltest::RecordingCell, Tamblin::UI::AbstractCoverFlowCell,
                "Tests.Carousel.RecordingCell")

namespace {

using carouseltest::RecordingCell;
using Tamblin::UI::CoverFlowCellData;
using Tamblin::UI::CoverFlowLayout;
using Tamblin::UI::CoverFlowView;
using Tamblin::UI::DragState;

constexpr int kDragLayer = 8;

class CarouselTest : public uitest::UiTest {
protected:
    CoverFlowView* view = nullptr;
    CoverFlowLayout* layout = nullptr;
    std::vector<float> indexSets;
    std::vector<float> cellTaps;

    void SetUp() override {
        auto* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        // The drag layer covers the left half of the screen only.
        auto* area = engine::SceneObject::Create("DragArea");
        area->SetLayer(kDragLayer);
        area->transform()->SetPosition({-20, 0, 0});
        area->AddComponent<engine::BoxCollider>()->SetSize({40, 40, 0.1f});
    }

    // A carousel of `entries` blank entries; the cell template is an inactive object.
    void Make(int entries, bool wrap, int maxCells = 5) {
        if (view) {
            engine::Object::Destroy(view->sceneObject());
            Frames(1);
            indexSets.clear();
        }
        auto* cellObject = engine::SceneObject::Create("Cell");
        cellObject->SetActive(false);
        auto* cellTemplate = cellObject->AddComponent<RecordingCell>();
        auto* root = engine::SceneObject::Create("Carousel");
        root->SetActive(false);
        auto* pool = root->AddComponent<Tamblin::UI::CoverFlowCellPool>();
        layout = root->AddComponent<CoverFlowLayout>();
        layout->SetPool(pool);
        layout->SetMaxCells(maxCells);
        layout->SetWrap(wrap);
        layout->OnCurrentIndexSet = [this](float index) { indexSets.push_back(index); };
        view = root->AddComponent<CoverFlowView>();
        view->layout = layout;
        view->coverFlowCellTemplate = cellTemplate;
        view->inputDragLayer = 1 << kDragLayer;
        view->data.resize(static_cast<std::size_t>(entries));
        view->OnCellTapped = [this](float index) { cellTaps.push_back(index); };
        root->SetActive(true);
        Frames(1);
    }

    std::vector<int> LiveIndices() const {
        std::vector<int> indices;
        for (const auto& cell : view->Cells()) indices.push_back(cell->Index);
        std::sort(indices.begin(), indices.end());
        return indices;
    }
    RecordingCell* CellAt(int index) const {
        for (const auto& cell : view->Cells())
            if (cell->Index == index) return static_cast<RecordingCell*>(cell.get());
        return nullptr;
    }

    void Touch(engine::TouchPhase phase, float x) {
        engine::Input::SimulateTouch(0, phase, {x, 540});
        Frames(1);
    }
    // Down at x, then moves of `step` pixels, `moves` times (a step of 192 is 0.1 of the screen).
    void Drag(float x, float step, int moves) {
        Touch(engine::TouchPhase::Began, x);
        for (int i = 1; i <= moves; ++i) Touch(engine::TouchPhase::Moved, x + step * i);
    }
    void Lift() { Touch(engine::TouchPhase::Ended, 100); }
};

// Eleven wrapping entries at index 0: the window runs over the end of the list, the last two on
// the left; only the centred cell shows its badge.
TEST_F(CarouselTest, AWrappingWindowRunsOverTheEnd) {
    Make(11, true);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1, 2, 9, 10}));
    EXPECT_FLOAT_EQ(CellAt(10)->FlowIndexOffset, -1);
    EXPECT_FLOAT_EQ(CellAt(9)->FlowIndexOffset, -2);
    EXPECT_TRUE(CellAt(0)->extraInfo);
    EXPECT_FALSE(CellAt(1)->extraInfo);
    EXPECT_LT(CellAt(10)->transform()->position().x, 0);

    // One place on: the cell leaving the window is the one reused.
    layout->SetCurrentIndex(1, false);
    layout->RequiresRelayout = true;
    Frames(1);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1, 2, 3, 10}));
    EXPECT_EQ(layout->maxCells, 5);
}

// The index after a lift: rounded halves to even, wrapped or clamped into the list.
TEST_F(CarouselTest, ALiftSnapsToAWholeIndexInTheList) {
    struct Case {
        int entries;
        bool wrap;
        float heldAt;
        float snapped;
    } cases[] = {{11, true, 2.5f, 2},
                 {11, true, 3.5f, 4},
                 {11, true, 10.6f, 0},
                 {3, false, -0.7f, 0},
                 {3, false, 2.8f, 2}};
    for (const Case& c : cases) {
        Make(c.entries, c.wrap, std::min(c.entries, 5));
        Drag(300, -192, 2);
        ASSERT_EQ(view->State(), DragState::Dragging);
        layout->CurrentIndex = c.heldAt;
        Lift();
        EXPECT_EQ(view->State(), DragState::None);
        EXPECT_FLOAT_EQ(layout->CurrentIndex, c.snapped) << c.entries << " at " << c.heldAt;
        ASSERT_FALSE(indexSets.empty());
        EXPECT_FLOAT_EQ(indexSets.back(), c.snapped);
    }
}

// A finger moving left scrolls forwards by dragSpeed entries per screen width, from the
// threshold on; a wrapping carousel passes from its last entry to its first.
TEST_F(CarouselTest, ADragScrollsPastTheThresholdAndWraps) {
    Make(11, true);
    view->SetDragSpeed(5);
    int starts = 0;
    std::vector<float> updates;
    view->OnDragStart.Add([&] { ++starts; });
    view->OnDragUpdate.Add([&](float dx) { updates.push_back(dx); });
    Drag(900, -96, 1);
    EXPECT_EQ(view->State(), DragState::Starting);
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);
    Touch(engine::TouchPhase::Moved, 900 - 192);
    EXPECT_EQ(view->State(), DragState::Dragging);
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FLOAT_EQ(updates[0], 0.05f);
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0.25f);

    // A move right from index 0.25 by 0.1 of the screen lands on 10.75.
    Touch(engine::TouchPhase::Moved, 900);
    EXPECT_NEAR(layout->CurrentIndex, 10.75f, 1e-4f);
    Lift();
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);
}

// Below the threshold nothing scrolls; a touch off the drag layer is not a drag at all.
TEST_F(CarouselTest, SmallMovesAndTouchesOffTheLayerDoNotScroll) {
    Make(11, true);
    Drag(300, -50, 3);
    EXPECT_EQ(view->State(), DragState::Starting);
    Lift();
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);

    Drag(1500, -192, 3);
    EXPECT_EQ(view->State(), DragState::None);
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 0);
    Lift();
}

// A side cell's tap centres it; tapped again once centred, it opens; taps while dragging go.
TEST_F(CarouselTest, TapsCentreASideCellThenOpenIt) {
    Make(11, true);
    RecordingCell* side = CellAt(2);
    view->HandleCellTap(side);
    EXPECT_FLOAT_EQ(layout->CurrentIndex, 2);
    // The stop of a drag that was not there sets the index it had first.
    EXPECT_EQ(indexSets, (std::vector<float>{0, 2}));
    EXPECT_EQ(side->activeTaps, 0);
    Seconds(0.6);
    view->HandleCellTap(side);
    EXPECT_EQ(side->activeTaps, 1);
    EXPECT_EQ(cellTaps, (std::vector<float>{2}));

    Drag(300, -192, 2);
    view->HandleCellTap(CellAt(3));
    EXPECT_EQ(cellTaps.size(), 1u);
    EXPECT_GT(layout->CurrentIndex, 2);
    Lift();
}

// Three entries do not wrap: a window of all three, the index kept in the list.
TEST_F(CarouselTest, AShortListShowsEveryEntryOnce) {
    Make(3, false, 3);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1, 2}));
    layout->SetCurrentIndex(2, false);
    layout->RequiresRelayout = true;
    Frames(1);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1, 2}));
}

// Bad content: no entries places nothing and says so once; no template names the id.
TEST_F(CarouselTest, NoEntriesOrNoTemplatePlaceNothing) {
    Make(0, false);
    layout->RequiresRelayout = true;
    Frames(2);
    EXPECT_TRUE(view->Cells().empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Has("[CoverFlowView] No carousel entries: nothing to place"));

    auto* pool =
        engine::SceneObject::Create("Pool")->AddComponent<Tamblin::UI::CoverFlowCellPool>();
    EXPECT_EQ(pool->CreateCell("MissingCell", nullptr), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error,
                        "[CoverFlowCellPool] No cell template registered for id 'MissingCell'"));
}

// Cover-flow places: spread in front within one place of the centre, at the sides beyond.
TEST_F(CarouselTest, CoverFlowPlacesByOffset) {
    CoverFlowLayout& flow = *Spawn<CoverFlowLayout>("Flow");
    flow.centralGap = 0.5f;
    flow.dragOffsetMultiplier = 3;
    flow.sideAngles = 30;
    EXPECT_EQ(flow.Position(0.5f, 0), engine::Vector3(0.75f, 0, -1.75f));
    EXPECT_EQ(flow.Position(-2, 0), engine::Vector3(-2.5f, 0, -1.5f));
    EXPECT_EQ(flow.EulerAngle(0.5f, 0), engine::Vector3(0, 15, 0));
    EXPECT_EQ(flow.EulerAngle(-3, 0), engine::Vector3(0, -30, 0));
    EXPECT_TRUE(flow.ExtraInfoVisibility(0.49f, 0));
    EXPECT_FALSE(flow.ExtraInfoVisibility(-0.5f, 0));
}

}  // namespace

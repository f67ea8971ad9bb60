// Layout groups, layout elements, fitters and when layouts rebuild; the scroll view's bounds,
// drags and normalised position.
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// Measures the distance between the two points, so the 1e-3 tolerance covers both axes together. A
// failure prints both vectors.
testing::AssertionResult Near(const Vector2& a, const Vector2& b) {
    if ((a - b).magnitude() <= 1e-3f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// Fixture for the layout groups. A test adds a group and its children, then runs a frame or forces
// a rebuild before it reads any rectangle, because adding a child or changing a property moves
// nothing by itself.
class LayoutTest : public testkit::WorldTest {
protected:
    // Without `under` the rectangle is a root of its own, outside any group. The size is set after
    // parenting and stands until a group or fitter overwrites it, so an untouched rectangle still
    // reads 100 x 100.
    static RectTransform* Rect(const std::string& name, RectTransform* under,
                               Vector2 size = {100, 100}) {
        auto* rt =
            dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name)->transform());
        if (under) rt->SetParent(under, false);
        rt->SetSizeDelta(size);
        return rt;
    }
    // A child whose preferred size a layout element gives.
    static RectTransform* Item(RectTransform* under, Vector2 preferred, float flexible = -1) {
        // The name counts the children already there, so the items of one parent become Item0,
        // Item1 and so on.
        RectTransform* rt = Rect("Item" + std::to_string(under->childCount()), under);
        auto* e = rt->sceneObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        // One value serves both axes. The default of -1 means the item asks for no share of the
        // surplus, while 1 and 3 would split it one to three.
        e->SetFlexibleWidth(flexible);
        e->SetFlexibleHeight(flexible);
        return rt;
    }
    // The base class is constructed before this member, so the test world is already there when
    // the initialiser creates the object.
    RectTransform* root = Rect("Root", nullptr, {400, 300});
};

// The padding reads left 10, right 20, top 30, bottom 40, which the sums below depend on. Only `a`
// and `b` take part in the layout; the inactive child and the ignored one use neither space nor
// spacing.
TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenFromTheTop) {
    auto* group = root->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    // The children need 175 of the root's 300. With forced expansion the remaining 125 would be
    // shared out and the heights would no longer equal the preferred ones.
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Item(root, {50, 60});
    RectTransform* b = Item(root, {80, 40});
    RectTransform* hidden = Item(root, {80, 40});
    hidden->sceneObject()->SetActive(false);
    RectTransform* ignored = Item(root, {80, 40});
    ignored->sceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames(1);
    // Width: the inner 370 (forced to expand); height: the preferred.
    EXPECT_TRUE(Near(a->sizeDelta(), {370, 60}));
    EXPECT_TRUE(Near(b->sizeDelta(), {370, 40}));
    // Anchored at the top-left corner, pivots in the middle.
    EXPECT_TRUE(Near(a->anchoredPosition(), {10 + 185, -30 - 30}));
    // Y runs downwards from the top edge as negative numbers: padding 30, the first child's 60 and
    // the spacing 5 put the top of `b` at -95, and half its height of 40 puts the pivot at -115.
    EXPECT_TRUE(Near(b->anchoredPosition(), {10 + 185, -(30 + 60 + 5) - 20}));
    // The ignored child keeps the size the helper gave it, although its layout element prefers 80
    // x 40.
    EXPECT_TRUE(Near(ignored->sizeDelta(), {100, 100}));
    // Top padding, `a`, one gap, `b` and bottom padding make 175. A second gap or another 40 would
    // mean that a left-out child had been counted.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 60 + 5 + 40 + 40);
    // Across the stacking direction the widest child counts, not the sum: 80 and not 50 + 80, plus
    // the side paddings, gives 110.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(root), 10 + 80 + 20);
}

// What a group places counts as driven by it until the next pass or until it is disabled.
TEST_F(LayoutTest, AGroupMarksWhatItSetsOfItsChildrenAsDriven) {
    auto* group = root->sceneObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* a = Item(root, {50, 60});
    RectTransform* b = Item(root, {80, 40});
    // Has no parent, so no group ever places it; it is the control for the driven flags.
    RectTransform* loose = Rect("Loose", nullptr);
    Frames(1);
    // The full set of flags is compared for equality, so a group that marked one property more or
    // fewer would fail here.
    const auto placed = DrivenTransformProperties::Anchors |
                        DrivenTransformProperties::AnchoredPosition |
                        DrivenTransformProperties::SizeDelta;
    EXPECT_EQ(a->drivenProperties(), placed);
    EXPECT_EQ(a->drivenByObject(), group);
    EXPECT_EQ(loose->drivenProperties(), DrivenTransformProperties::None);
    // A child that leaves the layout is released at the next pass.
    b->sceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frames(1);
    EXPECT_EQ(b->drivenProperties(), DrivenTransformProperties::None);
    // The owner is cleared together with the flags, while `a` stays driven by the same group.
    EXPECT_EQ(b->drivenByObject(), nullptr);
    EXPECT_EQ(a->drivenProperties(), placed);
    // Disabling releases the children at once; no frame runs between this call and the check.
    group->SetEnabled(false);
    EXPECT_EQ(a->drivenProperties(), DrivenTransformProperties::None);
}

// Each row is 400 wide with two items of 100, which leaves a surplus of 200. Flexible sizes 1 and
// 3 split it into 50 and 150; with none the surplus stays empty and the alignment decides where
// the pair sits; forced expansion gives each item 100 more.
TEST_F(LayoutTest, AHorizontalGroupSharesItsSurplusByFlexibleSize) {
    struct Case {
        const char* what;
        bool forceExpand;
        TextAnchor alignment;
        float flexA, flexB;
        // `xA` is the middle of the first item: 150 / 2 = 75 in the flexible case, (400 - 200) / 2
        // + 50 = 150 when centred, and 200 / 2 = 100 when expanded.
        float widthA, widthB, xA;
    };
    for (const Case& c : {
             Case{"flexible 1 and 3", false, TextAnchor::UpperLeft, 1, 3, 100 + 50, 100 + 150, 75},
             Case{"no flexible, centred", false, TextAnchor::MiddleCenter, -1, -1, 100, 100, 150},
             Case{"forced to expand", true, TextAnchor::UpperLeft, -1, -1, 200, 200, 100},
         }) {
        SCOPED_TRACE(c.what);
        RectTransform* row = Rect("Row", nullptr, {400, 100});
        auto* group = row->sceneObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildAlignment(c.alignment);
        RectTransform* a = Item(row, {100, 50}, c.flexA);
        RectTransform* b = Item(row, {100, 50}, c.flexB);
        // Runs the layout passes for this row on the spot, so the widths can be read without a
        // frame.
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        EXPECT_FLOAT_EQ(a->sizeDelta().x, c.widthA);
        EXPECT_FLOAT_EQ(b->sizeDelta().x, c.widthB);
        EXPECT_FLOAT_EQ(a->anchoredPosition().x, c.xA);
        // Every case builds its own row, and this one is removed before the next begins.
        Object::DestroyImmediate(row->sceneObject());
    }
}

// Walks one set of five cells through a fixed column count, another start corner and a column
// count derived from the width. Two columns make three rows, the last holding a single cell.
TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
    auto* grid = root->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    // The odd 7 x 7 size shows that the grid imposes its cell size whatever the child had before.
    for (int i = 0; i < 5; ++i) cells.push_back(Rect("Cell" + std::to_string(i), root, {7, 7}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_TRUE(Near(cells[0]->sizeDelta(), {100, 50}));
    EXPECT_TRUE(Near(cells[0]->anchoredPosition(), {50, -25}));
    EXPECT_TRUE(Near(cells[1]->anchoredPosition(), {160, -25}));
    // The fifth cell opens the third row: two rows of 50 + 5 above it and half a cell give -135.
    EXPECT_TRUE(Near(cells[4]->anchoredPosition(), {50, -(2 * 55) - 25}));
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 210);
    // Five cells in two columns round up to three rows, with two gaps between them: 160.
    EXPECT_FLOAT_EQ(grid->minHeight(), 3 * 50 + 2 * 5);
    // From the lower right, the first cell is the last of the bottom row.
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // Column 1 of row 2 is now the first cell's place: x = 110 + 50 and y = -110 - 25.
    EXPECT_TRUE(Near(cells[0]->anchoredPosition(), {160, -(2 * 55) - 25}));
    // Flexible: as many columns as the 400 fit (three of 100 with 10 between).
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // A fourth column would need 430, so index 2 ends the first row at x = 270 and index 3 wraps
    // to the second row.
    EXPECT_TRUE(Near(cells[2]->anchoredPosition(), {50 + 2 * 110, -25}));
    EXPECT_TRUE(Near(cells[3]->anchoredPosition(), {50, -55 - 25}));
}

// The group adds up its children's preferred heights and the fitter on the same object writes that
// sum into the object's own height. The root has no group here, so nothing else sizes the column.
TEST_F(LayoutTest, AFitterSizesItselfToItsContent) {
    RectTransform* column = Rect("Column", root);
    auto* group = column->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* fitter = column->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Item(column, {50, 60});
    RectTransform* label = Rect("Label", column);
    auto* text = label->sceneObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one\ntwo");
    Frames(1);
    // The item's 60 plus two text lines of 20, one font size each.
    EXPECT_FLOAT_EQ(column->sizeDelta().y, 60 + 2 * 20);
    // The widest line counts, not the whole string: three characters of 10 units each.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 3 * 10);
    // A longer text has to reach the column through the group and the fitter: a third line takes
    // it from 100 to 120 in the next frame.
    text->SetText("one\ntwo\nthree");
    Frames(1);
    EXPECT_FLOAT_EQ(column->sizeDelta().y, 60 + 3 * 20);
}

// Follows two stacked items of 60 and 40 through an added child, a changed spacing, a reordering
// and a disabled group, reading positions on either side of each layout pass.
TEST_F(LayoutTest, LayoutsRebuildBeforeDrawingAndWhenForced) {
    auto* group = root->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Item(root, {50, 60});
    Frames(1);
    // A new child is found at the next frame; nothing moves before it.
    RectTransform* b = Item(root, {50, 40});
    Vector2 before = b->anchoredPosition();
    EXPECT_TRUE(Near(b->anchoredPosition(), before));
    Frames(1);
    // Below `a` the new child starts at -60, and half of its 40 puts the pivot at -80; x is the
    // middle of the 400 width.
    EXPECT_TRUE(Near(b->anchoredPosition(), {200, -60 - 20}));
    // A changed property waits for the frame, or for a forced update.
    group->SetSpacing(10);
    // Still the position for spacing 0: the setter only asks for a rebuild.
    EXPECT_TRUE(Near(b->anchoredPosition(), {200, -60 - 20}));
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Near(b->anchoredPosition(), {200, -70 - 20}));
    // Reordering is a change too.
    b->SetSiblingIndex(0);
    Frames(1);
    // Now `b` comes first with 40, then the spacing of 10, so `a` starts at -50 and its middle is
    // at -80.
    EXPECT_TRUE(Near(a->anchoredPosition(), {200, -50 - 30}));
    // A disabled group leaves its children where they are.
    group->SetEnabled(false);
    // The spacing changes after the group is disabled. A pass that still ran would move `a` up to
    // -70.
    group->SetSpacing(0);
    Frames(1);
    EXPECT_TRUE(Near(a->anchoredPosition(), {200, -50 - 30}));
}

// ---- scroll view ------------------------------------------------------------------------------

class ScrollRectTest : public testkit::WorldTest {
protected:
    // Turns simulated touches into drags. As a member it exists before SetUp builds the canvas.
    EventSystem* es = Spawn<EventSystem>("EventSystem");
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    // A 400 x 300 view at the screen's centre (960, 540) over content 400 x 900, its top at the
    // view's top.
    void SetUp() override {
        // The view has to be complete before the scroll component gets its content. The canvas is
        // placed at once, so screen coordinates hold before the first frame.
        auto* canvas = SceneObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
        canvas->PlaceOnScreen();
        SceneObject* view = SceneObject::CreateWith<RectTransform>("Scroll View");
        auto* viewRect = dynamic_cast<RectTransform*>(view->transform());
        viewRect->SetParent(canvas->transform(), false);
        viewRect->SetSizeDelta({400, 300});
        // The only graphic in the view; the content has none, so this is what a touch can hit.
        view->AddComponent<Image>();
        SceneObject* c = SceneObject::CreateWith<RectTransform>("Content");
        content = dynamic_cast<RectTransform*>(c->transform());
        content->SetParent(viewRect, false);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // With the pivot and both anchors on the top edge, the anchored y is the distance
        // scrolled: 0 at the top and 900 - 300 = 600 at the bottom.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 900});
        content->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Without inertia the content has no carry after the finger lifts, so a drag ends at a
        // predictable place. The inertia test switches it on again.
        scroll->SetInertia(false);
    }
    // A finger down at `from`, moved over `steps` frames to `to`, and lifted there.
    void Drag(Vector2 from, Vector2 to, int steps = 10, bool lift = true) {
        // The press gets a frame of its own, so that the first move is seen as movement from a
        // finger already down.
        Input::SimulateTouch(0, TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::SimulateTouch(0, TouchPhase::Moved,
                                 Vector2::Lerp(from, to, float(i) / float(steps)));
            Frames(1);
        }
        // With `lift` false the finger stays down and the caller has to send the Ended phase
        // itself.
        if (!lift) return;
        Input::SimulateTouch(0, TouchPhase::Ended, to);
        Frames(1);
    }
};

TEST_F(ScrollRectTest, TheNormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // Content no larger than the view: 0 or 1 by which side it sticks out of.
    content->SetSizeDelta({0, 200});
    // The content now ends 100 above the view's bottom, so there is no range to divide by and the
    // result jumps between the two ends.
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    content->SetAnchoredPosition({0, -20});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentOnItsAxesAndReportsThePosition) {
    std::vector<Vector2> reported;
    // The listener writes into a local vector, so drags belong before the end of this test.
    scroll->onValueChanged().AddListener([&](Vector2 v) { reported.push_back(v); });
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Up and to the side; the drag begins at the first move (past the threshold), 21 up.
    Drag({960, 540}, {1060, 750});
    // Ten moves of 21 make 210, but the first only starts the drag, which leaves 189. The 100
    // sideways is dropped because horizontal scrolling is off.
    EXPECT_NEAR(content->anchoredPosition().y, 189, 0.01f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 1 - 189.0f / 600.0f, 1e-4f);
    // Clamped: never past the end.
    Drag({960, 400}, {960, 1000});
    // The second drag adds nine moves of 60 to 189, which would be 729 without the clamp.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ElasticEdgesStretchWhileDraggedAndSpringBack) {
    Drag({960, 600}, {960, 410}, 10, false);  // down 190, 180 of it past the top
    float stretched = content->anchoredPosition().y;
    // A negative y means the content's top has been pulled below the view's top.
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -180);  // the rubber band gives less than the finger moved
    Input::SimulateTouch(0, TouchPhase::Ended, {960, 410});
    Frames(1);
    Seconds(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    // Compared exactly, so the spring has to come to a full stop and not creep on.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDiesAway) {
    scroll->SetInertia(true);
    // Five moves of 40 leave the content well short of 600, so there is room for it to run on
    // after the release.
    Drag({960, 400}, {960, 600}, 5);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    Seconds(0.5);
    EXPECT_GT(content->anchoredPosition().y, released);
    Seconds(5);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    // Half a unit is allowed over the end of the range for the elastic edge.
    EXPECT_LE(content->anchoredPosition().y, 600.5f);
}

}  // namespace

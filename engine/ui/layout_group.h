#pragma once
// The base of the layout groups: padding, child alignment, the children it lays out and the
// helpers that place them. The children are the active RectTransform children in sibling order,
// minus those with an enabled ignoring layout element.
//
// Placing a child on an axis sets its anchors on that axis to the top-left corner (x 0, y 1) and
// puts it `pos` from the group's left (or top, downwards) edge, optionally with a size:
// anchoredPosition.x = pos + size x pivot.x x scale, .y = -pos - size x (1 - pivot.y) x scale.
// What it sets is marked as driven by the group in its tracker, which the horizontal input pass
// and disabling clear.
#include <vector>

#include "engine/content/field_codec.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/driven_rect_transform_tracker.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    ENGINE_STRUCT(RectOffset)
public:
    int m_Left = 0;
    int m_Right = 0;
    int m_Top = 0;
    int m_Bottom = 0;

    int left() const { return m_Left; }
    int right() const { return m_Right; }
    int top() const { return m_Top; }
    int bottom() const { return m_Bottom; }
    int horizontal() const { return m_Left + m_Right; }
    int vertical() const { return m_Top + m_Bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public GameBehaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_OBJECT(LayoutGroup, GameBehaviour)
public:
    const RectOffset& padding() const { return m_Padding; }
    // Marks the layout when it changes.
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor value);

    // The base input pass gathers the children; every group's override calls it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    float minWidth() const override { return totalMinSize_[0]; }
    float preferredWidth() const override { return totalPreferredSize_[0]; }
    float flexibleWidth() const override { return totalFlexibleSize_[0]; }
    float minHeight() const override { return totalMinSize_[1]; }
    float preferredHeight() const override { return totalPreferredSize_[1]; }
    float flexibleHeight() const override { return totalFlexibleSize_[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const;
    // The children of the last input pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // Marks this group's layout for the next pass.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The children this group would lay out now.
    std::vector<RectTransform*> CollectChildren() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos,
                                    float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                    float scaleFactor) const;
    // 0 left/top, 0.5 centre, 1 right/bottom, from childAlignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where a block of `requiredSpaceWithoutPadding` starts on the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetTotalMinSize(int axis) const { return totalMinSize_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis]; }

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    // Placing children marks them here, from const placement helpers.
    mutable DrivenRectTransformTracker m_Tracker;

private:
    static void PlaceAlongAxis(RectTransform* rect, int axis, float pos, float size,
                               float scaleFactor);
    friend class LayoutSystem;
    std::vector<RectTransform*> rectChildren_;
    float totalMinSize_[2] = {0, 0};
    float totalPreferredSize_[2] = {0, 0};
    float totalFlexibleSize_[2] = {0, 0};
};

// Children in a row (horizontal) or a column (vertical). Defaults: spacing 0, control child
// size and force expand on, child scale off, not reversed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float value) { SetProperty(m_Spacing, value); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
    bool childScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
    bool childScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;

private:
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                       bool childForceExpand, float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

// Children in cells of one size. Defaults: cells 100 x 100, spacing 0, start upper left along
// the horizontal axis, flexible counts (as many columns as fit the width), constraint count 2.
// The children get anchors (0, 1) and the cell's size; their own layout values are not read.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_OBJECT(GridLayoutGroup, LayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value) { SetProperty(m_StartCorner, value); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value) { SetProperty(m_StartAxis, value); }
    Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& value) { SetProperty(m_CellSize, value); }
    Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(const Vector2& value) { SetProperty(m_Spacing, value); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint value) { SetProperty(m_Constraint, value); }
    // At least 1.
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int value) { SetProperty(m_ConstraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    // Both set passes run it (0 sizes, 1 places); a subclass may lay its cells out its own way.
    virtual void SetCellsAlongAxis(int axis);
    // Every child anchored at the top-left corner with the cell's size, marked as driven.
    void SetCellSizes(const Vector2& cell);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing{0, 0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static const std::vector<std::pair<GridLayoutGroup::Corner, const char*>>& Get();
};
template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static const std::vector<std::pair<GridLayoutGroup::Axis, const char*>>& Get();
};
template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static const std::vector<std::pair<GridLayoutGroup::Constraint, const char*>>& Get();
};

// Sizes its own rectangle to its layout values, per axis: Unconstrained (leaves it), MinSize,
// PreferredSize; in the set passes, by SetSizeWithCurrentAnchors.
class ContentSizeFitter : public GameBehaviour, public ILayoutSelfController {
    ENGINE_OBJECT(ContentSizeFitter, GameBehaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace engine

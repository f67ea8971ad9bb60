#pragma once
// A two-part tabbed layout: with exactly two children, the first (the header) becomes a strip
// of headerHeight along the top, full width, and the second (the body) fills the rest below it.
// With any other number of children they are left alone and isValidChildCount is false. It asks
// its parent for a height of at least headerHeight.
#include "engine/ui/layout_group.h"

class TabbedPaneLayoutGroup : public engine::LayoutGroup {
    ENGINE_OBJECT(TabbedPaneLayoutGroup, engine::LayoutGroup)
public:
    float headerHeight = 30;
    bool isValidChildCount = true;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { Arrange(); }
    void SetLayoutVertical() override { Arrange(); }

private:
    void Arrange();
};

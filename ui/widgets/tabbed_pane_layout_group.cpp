/*
 * Reports the pane's size needs to the layout pass, then places the two children through their
 * anchors, so they follow the pane's width and height. Both layout setters run Arrange, which sets
 * both axes each time.
 */
#include "ui/widgets/tabbed_pane_layout_group.h"

#include "engine/content/field_codec.h"
#include "engine/ui/rect_transform.h"

void TabbedPaneLayoutGroup::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayoutInputForAxis(0, -1, -1, 0);
}

void TabbedPaneLayoutGroup::CalculateLayoutInputVertical() {
    SetLayoutInputForAxis(headerHeight, -1, -1, 1);
}

void TabbedPaneLayoutGroup::Arrange() {
    const auto& children = rectChildren();
    isValidChildCount = children.size() == 2;
    if (!isValidChildCount) return;
    engine::RectTransform* header = children[0];
    header->SetAnchorMin({0, 1});
    header->SetAnchorMax({1, 1});
    header->SetPivot({0.5f, 1});
    header->SetSizeDelta({0, headerHeight});
    header->SetAnchoredPosition({0, 0});

    engine::RectTransform* body = children[1];
    body->SetAnchorMin({0, 0});
    body->SetAnchorMax({1, 1});
    body->SetPivot({0.5f, 1});
    // In a pane 200 high with headerHeight 30, these offsets leave the body 170 high, from 30
    // below the top down to the bottom edge.
    body->SetOffsetMin({0, 0});
    body->SetOffsetMax({0, -headerHeight});
    body->SetAnchoredPosition({0, -headerHeight});
}

ENGINE_REGISTER(TabbedPaneLayoutGroup, engine::LayoutGroup, "TabbedPaneLayoutGroup",
                t.Field("headerHeight", &TabbedPaneLayoutGroup::headerHeight))

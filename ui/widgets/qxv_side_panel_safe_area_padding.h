#pragma once
// A colouring screen's side panel: on a device with unsafe margins its own layout group gets a
// bottom padding of 100 (once per new safe area); nothing else changes, and the dimension is not
// read.
#include "engine/math/rect.h"
#include "engine/ui/layout_group.h"
#include "ui/widgets/qxv_safe_area.h"

namespace QXV::UI::Layout {

class SidePanelSafeAreaPadding : public SafeArea {
    ENGINE_OBJECT(SidePanelSafeAreaPadding, SafeArea)
public:
    static constexpr int kBottomPadding = 100;

    engine::Ref<engine::LayoutGroup> layout;
    engine::Rect screenRect;

    void Awake() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;
};

}  // namespace QXV::UI::Layout

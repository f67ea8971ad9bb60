/*
 * Awake caches the layout group and the screen rectangle, then applies the current safe area.
 */
#include "ui/widgets/qxv_side_panel_safe_area_padding.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "ui/widgets/safe_area_rules.h"

namespace QXV::UI::Layout {

void SidePanelSafeAreaPadding::Awake() {
    layout = sceneObject()->GetComponent<engine::LayoutGroup>();
    // ApplySafeArea compares against screenRect and needs layout, so both are set first.
    screenRect = Tamblin::UI::SafeAreaRules::ScreenRect();
    ApplySafeArea(Tamblin::UI::SafeAreaRules::Current());
}

void SidePanelSafeAreaPadding::ApplySafeArea(const engine::Rect& safeArea) {
    // An area equal to the whole screen means no unsafe margins, so no padding is set.
    if (safeArea == lastSafeArea || safeArea == screenRect) return;
    lastSafeArea = safeArea;
    if (!layout) return;
    // Edits a copy of the padding, which keeps the other three sides.
    engine::RectOffset padding = layout->padding();
    padding.m_Bottom = kBottomPadding;
    layout->SetPadding(padding);
}

}  // namespace QXV::UI::Layout

ENGINE_REGISTER(QXV::UI::Layout::SidePanelSafeAreaPadding, QXV::UI::Layout::SafeArea,
                "QXV.UI.Layout.SidePanelSafeAreaPadding")

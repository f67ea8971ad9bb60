/*
 * Awake captures the layout group, the screen rectangle and the configured padding before it
 * applies the safe area, because ApplySafeArea depends on all three. The base class then repeats
 * the call each frame, and it ends early while the area equals the last one recorded.
 */
#include "ui/widgets/tamblin_safe_area_scroll_padding.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "ui/widgets/safe_area_rules.h"

namespace Tamblin::UI {

void SafeAreaScrollPadding::Awake() {
    layout = sceneObject()->GetComponent<engine::LayoutGroup>();
    screenRect = SafeAreaRules::ScreenRect();
    if (layout) originalPadding = layout->padding();
    ApplySafeArea(SafeAreaRules::Current());
}

void SafeAreaScrollPadding::ApplySafeArea(const engine::Rect& safeArea) {
    if (safeArea == lastSafeArea || safeArea == screenRect) return;
    lastSafeArea = safeArea;
    if (!layout) return;
    const SafeAreaInsets insets = SafeAreaRules::Insets(safeArea);
    const engine::RectOffset& configured = originalPadding;
    // Starts from the current padding, so an axis that dimension leaves out keeps its present
    // values.
    engine::RectOffset padding = layout->padding();
    if (AffectsHorizontal()) {
        // With 10 configured and an inset of 44.7, the cast gives 44 and the result is 54; a
        // negative inset falls back to 10.
        padding.m_Left =
            std::max(configured.m_Left, configured.m_Left + static_cast<int>(insets.left));
        padding.m_Right =
            std::max(configured.m_Right, configured.m_Right + static_cast<int>(insets.right));
    }
    if (AffectsVertical()) {
        padding.m_Top =
            std::max(configured.m_Top, configured.m_Top + static_cast<int>(insets.bottom));
        padding.m_Bottom =
            std::max(configured.m_Bottom, configured.m_Bottom + static_cast<int>(insets.top));
    }
    layout->SetPadding(padding);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::SafeAreaScrollPadding, Tamblin::UI::SafeArea,
                "Tamblin.UI.SafeAreaScrollPadding")

#pragma once
// Grows its own layout group's padding, from the padding as configured, by the safe area's
// insets (cut to whole pixels): the left and right paddings by the left and right insets, the
// top padding by the bottom inset and the bottom padding by the top one. A device without
// unsafe margins keeps the configured padding.
#include "engine/math/rect.h"
#include "engine/ui/layout_group.h"
#include "ui/widgets/tamblin_safe_area.h"

namespace Tamblin::UI {

class SafeAreaScrollPadding : public SafeArea {
    ENGINE_OBJECT(SafeAreaScrollPadding, SafeArea)
public:
    engine::Ref<engine::LayoutGroup> layout;
    engine::Rect screenRect;
    engine::RectOffset originalPadding;

    void Awake() override;
    void ApplySafeArea(const engine::Rect& safeArea) override;
};

}  // namespace Tamblin::UI

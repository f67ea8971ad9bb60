/*
 * Turns the platform's safe area from pixels into edge insets or into anchors, which are fractions
 * of the screen.
 */
#include "ui/widgets/safe_area_rules.h"

#include "engine/app/screen.h"

namespace Tamblin::UI {

engine::Rect SafeAreaRules::Current() {
    return engine::Screen::safeArea();
}

engine::Rect SafeAreaRules::ScreenRect() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

// On a 1000 x 2000 screen the area (0, 100, 1000, 1800) gives left 0, bottom 100, right 0 and top
// 100.
SafeAreaInsets SafeAreaRules::Insets(const engine::Rect& area) {
    const engine::Rect screen = ScreenRect();
    return {area.x, area.y, screen.width - (area.x + area.width),
            screen.height - (area.y + area.height)};
}

void SafeAreaRules::AnchorToArea(engine::RectTransform* rect, const engine::Rect& area,
                                 bool horizontal, bool vertical) {
    if (!rect) return;
    const engine::Rect screen = ScreenRect();
    // Starting from the present anchors lets both be written back below without altering an axis
    // that was not chosen.
    engine::Vector2 anchorMin = rect->anchorMin();
    engine::Vector2 anchorMax = rect->anchorMax();
    // A zero-sized screen (a host that never set one) leaves the anchors alone.
    if (horizontal && screen.width > 0) {
        anchorMin.x = area.x / screen.width;
        anchorMax.x = (area.x + area.width) / screen.width;
    }
    if (vertical && screen.height > 0) {
        // For an area with y 100 and height 1800 on a screen 2000 high, the anchors are 0.05 and
        // 0.95.
        anchorMin.y = area.y / screen.height;
        anchorMax.y = (area.y + area.height) / screen.height;
    }
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
}

}  // namespace Tamblin::UI

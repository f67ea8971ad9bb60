#pragma once
// What the three safe-area families share: the platform's safe area (screen pixels, x and y
// from the left and bottom edges), its insets, and the anchors that cover it. The families keep
// their own classes and enumerations; the arithmetic lives here once.
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

struct SafeAreaInsets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class SafeAreaRules {
public:
    // The safe area now, as the host reports it.
    static engine::Rect Current();
    // The whole screen, (0, 0, width, height).
    static engine::Rect ScreenRect();
    // Left = x, bottom = y, right = width - (x + w), top = height - (y + h).
    static SafeAreaInsets Insets(const engine::Rect& area);
    // Anchors the rectangle to `area` on the chosen axes; the other axis and the offsets keep
    // what they had. A null rectangle is left alone.
    static void AnchorToArea(engine::RectTransform* rect, const engine::Rect& area, bool horizontal,
                             bool vertical);

    // A bounds setter's step: when `area` differs from `lastApplied`, remember it and anchor
    // the rectangle to it.
    static void ApplyBounds(engine::Rect& lastApplied, engine::RectTransform* rect,
                            const engine::Rect& area, bool horizontal, bool vertical) {
        if (area == lastApplied) return;
        lastApplied = area;
        AnchorToArea(rect, area, horizontal, vertical);
    }

    // Content names of a family's AffectedDimension (each family has its own enumeration).
    template <class E>
    static const std::vector<std::pair<E, const char*>>& DimensionNames() {
        static const std::vector<std::pair<E, const char*>> names = {
            {E::Horizontal, "Horizontal"}, {E::Vertical, "Vertical"}, {E::All, "All"}};
        return names;
    }
};

}  // namespace Tamblin::UI

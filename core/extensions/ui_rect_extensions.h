#pragma once
// One edge of an element's rectangle, in the parent's units: with anchors stretched over the
// parent, the four values are the element's insets from the parent's edges.
#include "engine/ui/rect_transform.h"

namespace Tamblin {

class UIRectExtensions {
public:
    static void SetLeft(engine::RectTransform* rt, float left) {
        rt->SetOffsetMin({left, rt->offsetMin().y});
    }
    static void SetRight(engine::RectTransform* rt, float right) {
        rt->SetOffsetMax({-right, rt->offsetMax().y});
    }
    static void SetTop(engine::RectTransform* rt, float top) {
        rt->SetOffsetMax({rt->offsetMax().x, -top});
    }
    static void SetBottom(engine::RectTransform* rt, float bottom) {
        rt->SetOffsetMin({rt->offsetMin().x, bottom});
    }
};

}  // namespace Tamblin

#pragma once
#include "engine/ui/rect_transform.h"

namespace Core::Engine::Extensions {

class RectTransformExtensions {
public:
    // Anchors at the parent's corners and no offsets: the rectangle fills its parent exactly.
    static void StretchToParent(engine::RectTransform* rect) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
};

}  // namespace Core::Engine::Extensions

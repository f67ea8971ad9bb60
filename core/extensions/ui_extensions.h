#pragma once
// The global UIExtensions of the engine extensions (not Tamblin::UIExtensions, which measures
// laid-out text and tests elements on screen).
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"

class UIExtensions {
public:
    // Sizes the element to targetSize whatever its anchors: size delta = targetSize − parent
    // size × (anchorMax − anchorMin). The parent must be an interface element itself.
    static void SetRectSize(engine::RectTransform* element, const engine::Vector2& targetSize);
};

/*
 * Gives an element a wanted size by solving for the size delta under its current anchors.
 */
#include "core/extensions/ui_extensions.h"

#include <stdexcept>

void UIExtensions::SetRectSize(engine::RectTransform* element, const engine::Vector2& targetSize) {
    // The cast also gives null for an element without a parent, so a root throws too.
    auto* parent = dynamic_cast<engine::RectTransform*>(element->parent());
    if (!parent)
        throw std::invalid_argument(
            "SetRectSize needs an element whose parent is an interface element");
    const engine::Vector2 parentSize = parent->rect().size();
    const engine::Vector2 span = element->anchorMax() - element->anchorMin();
    // With a parent 800 wide and anchors 0..1, a target of 300 needs a delta of -500; with equal
    // anchors the delta is the target itself.
    element->SetSizeDelta(engine::Vector2(targetSize.x - parentSize.x * span.x,
                                          targetSize.y - parentSize.y * span.y));
}

#pragma once
// Which properties of a rectangle something else sets (a layout group its children's anchors,
// positions and sizes), so tooling shows them as driven and does not offer them for editing.
// A tracker remembers what it marked; Clear unmarks all of it (a group clears before every pass
// and when it is disabled, then marks again what the pass sets). A rectangle remembers the
// properties and the driving object of the last mark.
#include <vector>

#include "engine/core/object.h"

namespace engine {

class RectTransform;

enum class DrivenTransformProperties : unsigned {
    None = 0,
    AnchoredPositionX = 1u << 0,
    AnchoredPositionY = 1u << 1,
    AnchorMinX = 1u << 2,
    AnchorMinY = 1u << 3,
    AnchorMaxX = 1u << 4,
    AnchorMaxY = 1u << 5,
    SizeDeltaX = 1u << 6,
    SizeDeltaY = 1u << 7,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    Anchors = AnchorMinX | AnchorMinY | AnchorMaxX | AnchorMaxY,
    SizeDelta = SizeDeltaX | SizeDeltaY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a,
                                              DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) |
                                                  static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a,
                                              DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) &
                                                  static_cast<unsigned>(b));
}

class DrivenRectTransformTracker {
public:
    // Adds `properties` to what `driver` drives of `rect`.
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear();
    std::size_t count() const { return tracked_.size(); }

private:
    std::vector<Ref<RectTransform>> tracked_;
};

}  // namespace engine

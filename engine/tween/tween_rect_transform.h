#pragma once
// Tweens of interface rectangles' anchored positions and size deltas. Each targets the rectangle
// (so Tween::KillTweens(rect) finds it) and holds it by a weak handle: a destroyed rectangle makes
// the next step throw, and safe mode kills the tween. The one-axis forms read the live position
// each step, so the other axis stays free.
#include "engine/tween/tween.h"

namespace engine {

class RectTransform;

// With snapping every step rounds the position to whole units.
TweenerPtr<Vector2> TweenAnchorPos(RectTransform* rect, const Vector2& end, float duration,
                                   bool snapping = false);
TweenerPtr<float> TweenAnchorPosX(RectTransform* rect, float end, float duration);
TweenerPtr<float> TweenAnchorPosY(RectTransform* rect, float end, float duration);
// The rectangle's size delta (its size over what the anchors give).
TweenerPtr<Vector2> TweenSizeDelta(RectTransform* rect, const Vector2& end, float duration);

}  // namespace engine

#pragma once
// Tweens of a skinned mesh's blend-shape weights. They target the renderer (so
// Tween::KillTweens(renderer) finds them) and hold it by a weak handle: a destroyed renderer
// makes the next step throw, and safe mode kills the tween.
#include "engine/tween/tween.h"

namespace engine {

class SkinnedMeshRenderer;

// From the weight now to `end`.
TweenerPtr<float> TweenBlendShapeWeight(SkinnedMeshRenderer* renderer, int index, float end,
                                        float duration);

}  // namespace engine

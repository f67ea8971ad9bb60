/*
 * Ties one blend shape of a skinned mesh to a float tween: the index is captured with the handle,
 * so getter and setter address the same weight throughout.
 */
#include "engine/tween/tween_renderer.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

TweenerPtr<float> TweenBlendShapeWeight(SkinnedMeshRenderer* renderer, int index, float end,
                                        float duration) {
    Ref<SkinnedMeshRenderer> ref(renderer);
    auto tween = Tween::To<float>(
        [ref, index] { return ref.operator->()->GetBlendShapeWeight(index); },
        [ref, index](float v) { ref.operator->()->SetBlendShapeWeight(index, v); }, end, duration);
    tween->SetTarget(renderer);
    return tween;
}

}  // namespace engine

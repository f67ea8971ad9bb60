/*
 * Builds tweens of a material's main colour, a named colour or a named float, each from a getter
 * and a setter that work on the live material when they are called.
 */
#include "engine/tween/tween_material.h"

#include "engine/render/material.h"
#include "engine/tween/tween_blendable.h"

namespace engine {

TweenerPtr<Color> TweenBlendableColor(Material* material, const Color& end, float duration) {
    return detail::BlendableColorTween(
        material, [](const Material& m) { return m.color(); },
        [](Material& m, const Color& c) { m.SetColor(c); }, end, duration);
}

TweenerPtr<Color> TweenBlendableColor(Material* material, const Color& end,
                                      const std::string& property, float duration) {
    // Both lambdas copy the property name, since they run after this call returns, when the
    // caller's string may be gone.
    return detail::BlendableColorTween(
        material, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, const Color& c) { m.SetColor(property, c); }, end, duration);
}

TweenerPtr<float> TweenFloat(Material* material, float end, const std::string& property,
                             float duration) {
    Ref<Material> ref(material);
    auto tween = Tween::To<float>(
        [ref, property] { return ref.operator->()->GetFloat(property); },
        [ref, property](float v) { ref.operator->()->SetFloat(property, v); }, end, duration);
    tween->SetTarget(material);
    return tween;
}

}  // namespace engine

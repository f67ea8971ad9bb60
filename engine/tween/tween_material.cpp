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
    return detail::BlendableColorTween(
        material, [property](const Material& m) { return m.GetColor(property); },
        [property](Material& m, const Color& c) { m.SetColor(property, c); }, end, duration);
}

}  // namespace engine

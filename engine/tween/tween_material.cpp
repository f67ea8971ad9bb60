#include "engine/tween/tween_material.h"

#include "engine/render/material.h"
#include "engine/tween/tween_blendable.h"

namespace engine {

TweenerPtr<Color> TweenBlendableColor(Material* material, const Color& end, float duration) {
    return detail::BlendableColorTween(
        material, [](const Material& m) { return m.color(); },
        [](Material& m, const Color& c) { m.SetColor(c); }, end, duration);
}

}  // namespace engine

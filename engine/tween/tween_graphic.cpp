#include "engine/tween/tween_graphic.h"

#include "engine/tween/tween_blendable.h"
#include "engine/ui/graphic.h"

namespace engine {

TweenerPtr<Color> TweenBlendableColor(Graphic* graphic, const Color& end, float duration) {
    return detail::BlendableColorTween(
        graphic, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); }, end, duration);
}

}  // namespace engine

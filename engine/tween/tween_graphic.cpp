/*
 * Builds colour and alpha tweens of a graphic: the blendable one goes through the shared helper in
 * detail, while the other two pair a getter and a setter over one captured handle and write
 * nothing when that handle tests empty.
 */
#include "engine/tween/tween_graphic.h"

#include "engine/tween/tween_blendable.h"
#include "engine/ui/graphic.h"

namespace engine {

TweenerPtr<Color> TweenBlendableColor(Graphic* graphic, const Color& end, float duration) {
    return detail::BlendableColorTween(
        graphic, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); }, end, duration);
}

TweenerPtr<Color> TweenColor(Graphic* graphic, const Color& end, float duration) {
    Ref<Graphic> held = graphic;
    auto tween = Tween::To<Color>([held] { return held ? held->color() : Color(); },
                                  [held](Color c) {
                                      if (held) held->SetColor(c);
                                  },
                                  end, duration);
    tween->SetTarget(graphic);
    return tween;
}

TweenerPtr<float> TweenFade(Graphic* graphic, float endAlpha, float duration) {
    Ref<Graphic> held = graphic;
    auto tween = Tween::To<float>([held] { return held ? held->color().a : 0.0f; },
                                  [held](float a) {
                                      if (!held) return;
                                      // Reads the whole colour again at each step and replaces
                                      // only its alpha, so red, green and blue set by other code
                                      // during the fade are kept.
                                      Color c = held->color();
                                      c.a = a;
                                      held->SetColor(c);
                                  },
                                  endAlpha, duration);
    tween->SetTarget(graphic);
    return tween;
}

}  // namespace engine

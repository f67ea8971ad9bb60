#pragma once
// Tweens of interface graphics (images, texts). They target the graphic (so
// Tween::KillTweens(graphic) finds them, and a kill on its transform leaves them alone) and hold
// it by a weak handle: a destroyed graphic makes the next step throw, and safe mode kills the
// tween.
#include "engine/tween/tween.h"

namespace engine {

class Graphic;

// Moves the graphic's colour by end minus its colour now, adding each step's increment to the
// live colour, as TweenBlendableColor of a material does.
TweenerPtr<Color> TweenBlendableColor(Graphic* graphic, const Color& end, float duration);
// Moves the graphic's colour, or only its alpha, to the end value.
TweenerPtr<Color> TweenColor(Graphic* graphic, const Color& end, float duration);
TweenerPtr<float> TweenFade(Graphic* graphic, float endAlpha, float duration);

}  // namespace engine

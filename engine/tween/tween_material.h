#pragma once
// Tweens of materials. They target the material (so Tween::KillTweens(material) finds them)
// and hold it by a weak handle: a destroyed material makes the next step throw, and safe mode
// kills the tween.
#include <string>

#include "engine/tween/tween.h"

namespace engine {

class Material;

// Moves the material's main colour ("_Color") by end minus its colour now, adding each step's
// increment to the live colour, so blendable tweens of one material add up rather than fight.
// The tween itself runs a private value from clear to that difference (default ease).
TweenerPtr<Color> TweenBlendableColor(Material* material, const Color& end, float duration);
// The same on a named colour property.
TweenerPtr<Color> TweenBlendableColor(Material* material, const Color& end,
                                      const std::string& property, float duration);
// A named float property from its value now to `end`.
TweenerPtr<float> TweenFloat(Material* material, float end, const std::string& property,
                             float duration);

}  // namespace engine

#pragma once
// Tweens of camera settings. They target the camera (so Tween::KillTweens(camera) finds them)
// and hold it by a weak handle: a destroyed camera makes the next step throw, and safe mode
// kills the tween.
#include "engine/tween/tween.h"

namespace engine {

class Camera;

TweenerPtr<float> TweenOrthoSize(Camera* camera, float end, float duration);

}  // namespace engine

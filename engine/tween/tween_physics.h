#pragma once
// Tweens of rigid bodies: each step asks the body to be at the tween's value by MovePosition, so
// a kinematic body travels there in the next fixed step (pushing what is in its way) and the
// transform follows after that step. They target the rigid body (Tween::KillTweens(body) stops
// them; a kill on its transform does not) and hold it by a weak handle.
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {

class Rigidbody;

// From the body's position at the first step (its transform's) to `end`.
TweenerPtr<Vector3> TweenMove(Rigidbody* body, const Vector3& end, float duration,
                              bool snapping = false);

}  // namespace engine

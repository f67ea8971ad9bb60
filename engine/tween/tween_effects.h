#pragma once
// Punches, shakes and jumps of transforms. Punches and shakes run through keyframes added to the
// value read at startup and ease each segment themselves (SetEase has no effect on them); a jump
// is a sequence targeted at the transform.
#include "engine/tween/tween.h"

namespace engine {

class Transform;

// Out to `punch` and back, elastically, ending where it started. Null for duration <= 0.
TweenerPtr<Vector3> TweenPunchPosition(Transform* t, const Vector3& punch, float duration,
                                       int vibrato = 10, float elasticity = 1,
                                       bool snapping = false);
TweenerPtr<Vector3> TweenPunchScale(Transform* t, const Vector3& punch, float duration,
                                    int vibrato = 10, float elasticity = 1);
// Punches the local Euler angles.
TweenerPtr<Vector3> TweenPunchRotation(Transform* t, const Vector3& punch, float duration,
                                       int vibrato = 10, float elasticity = 1);

// Random offsets of up to `strength`, drawn at creation (a restart replays the same ones).
TweenerPtr<Vector3> TweenShakePosition(Transform* t, float duration, float strength = 1,
                                       int vibrato = 10, float randomness = 90,
                                       bool snapping = false, bool fadeOut = true);
// The same with a strength per axis: (20, 1, 1) shakes mostly sideways.
TweenerPtr<Vector3> TweenShakePosition(Transform* t, float duration, const Vector3& strength,
                                       int vibrato = 10, float randomness = 90,
                                       bool snapping = false, bool fadeOut = true);
TweenerPtr<Vector3> TweenShakeRotation(Transform* t, float duration, float strength = 90,
                                       int vibrato = 10, float randomness = 90,
                                       bool fadeOut = true);
TweenerPtr<Vector3> TweenShakeScale(Transform* t, float duration, float strength = 1,
                                    int vibrato = 10, float randomness = 90, bool fadeOut = true);

// `numJumps` hops of height `jumpPower` ending at `end` (world or local position).
SequencePtr TweenJump(Transform* t, const Vector3& end, float jumpPower, int numJumps,
                      float duration, bool snapping = false);
SequencePtr TweenLocalJump(Transform* t, const Vector3& end, float jumpPower, int numJumps,
                           float duration, bool snapping = false);

}  // namespace engine

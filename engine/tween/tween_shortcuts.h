#pragma once
// Shortcut tweens on transforms, virtual tweens and delayed calls. Transform shortcuts target
// the transform (so Tween::KillTweens(transform) finds them) and hold it by a weak handle: a
// destroyed transform makes the next step throw, and safe mode kills the tween.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // the shortest way, each axis wrapped into +-180
    FastBeyond360,  // the full difference, no wrapping
    WorldAxisAdd,   // adds the angles about the world axes
    LocalAxisAdd,   // adds the angles about the local axes
};

TweenerPtr<Vector3> TweenMove(Transform* t, const Vector3& end, float duration,
                              bool snapping = false);
TweenerPtr<float> TweenMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr<float> TweenMoveY(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr<float> TweenMoveZ(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr<Vector3> TweenLocalMove(Transform* t, const Vector3& end, float duration,
                                   bool snapping = false);
TweenerPtr<float> TweenLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr<float> TweenLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr<float> TweenLocalMoveZ(Transform* t, float end, float duration, bool snapping = false);

// Euler-angle rotations; the start is the transform's current Euler angles.
TweenerPtr<Vector3> TweenRotate(Transform* t, const Vector3& endEuler, float duration,
                                RotateMode mode = RotateMode::Fast);
TweenerPtr<Vector3> TweenLocalRotate(Transform* t, const Vector3& endEuler, float duration,
                                     RotateMode mode = RotateMode::Fast);
// Clamped slerp to `end`.
TweenerPtr<Quaternion> TweenRotateQuaternion(Transform* t, const Quaternion& end, float duration);
TweenerPtr<Quaternion> TweenLocalRotateQuaternion(Transform* t, const Quaternion& end,
                                                  float duration);

// Local scale.
TweenerPtr<Vector3> TweenScale(Transform* t, const Vector3& end, float duration);
TweenerPtr<Vector3> TweenScale(Transform* t, float end, float duration);
TweenerPtr<float> TweenScaleX(Transform* t, float end, float duration);
TweenerPtr<float> TweenScaleY(Transform* t, float end, float duration);
TweenerPtr<float> TweenScaleZ(Transform* t, float end, float duration);

// Kills or completes the tweens targeting (or identified by) the transform.
int TweenKill(Transform* t, bool complete = false);
int TweenComplete(Transform* t, bool withCallbacks = false);

// A float tween of a private value with no target; `onVirtualUpdate` receives each value (as
// OnUpdate: setting another OnUpdate replaces it).
TweenerPtr<float> TweenFloat(float from, float to, float duration,
                             std::function<void(float)> onVirtualUpdate);
// Calls `callback` once after `delay` seconds (real time unless told otherwise).
SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace engine

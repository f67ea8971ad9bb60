/*
 * Builds tweens over a transform's position, scale and rotation, plus a tween of a private float
 * and a delayed call. The public transform functions are thin: they choose a getter and setter
 * pair, an axis or a space, and leave the work to a shared builder that wraps the transform in a
 * Ref and sets it as target. Euler rotations also install a startup hook, which runs once the
 * start value is known and replaces the plain difference with the one the rotate mode needs.
 */
#include "engine/tween/tween_shortcuts.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Applied to the value on its way to the setter, never to the tween's start or change, so rounding
// does not build up from step to step.
float Snap(float v, bool snapping) {
    return snapping ? Mathf::Round(v) : v;
}
Vector3 Snap(const Vector3& v, bool snapping) {
    return snapping ? Vector3{Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)} : v;
}

// Returns the pointer it was given, so a builder can create, target and return a tween in one
// expression.
template <class T>
TweenerPtr<T> Targeted(TweenerPtr<T> t, Transform* target) {
    t->SetTarget(target);
    return t;
}

using Vec3Get = Vector3 (Transform::*)() const;
using Vec3Set = void (Transform::*)(const Vector3&);

// `get` and `set` must name the same property, since the start is read through one and the steps
// are written through the other.
TweenerPtr<Vector3> VectorTween(Transform* tr, Vec3Get get, Vec3Set set, const Vector3& end,
                                float d, bool snapping) {
    Ref<Transform> ref(tr);
    return Targeted(Tween::To<Vector3>([ref, get] { return (ref.operator->()->*get)(); },
                                       [ref, set, snapping](Vector3 v) {
                                           (ref.operator->()->*set)(Snap(v, snapping));
                                       },
                                       end, d),
                    tr);
}

// Tweens one component, reading the live vector each step so the other axes stay free.
TweenerPtr<float> AxisTween(Transform* tr, Vec3Get get, Vec3Set set, int axis, float end, float d,
                            bool snapping) {
    Ref<Transform> ref(tr);
    return Targeted(Tween::To<float>([ref, get, axis] { return (ref.operator->()->*get)()[axis]; },
                                     [ref, get, set, axis, snapping](float v) {
                                         Vector3 cur = (ref.operator->()->*get)();
                                         // Snapping rounds the tweened axis alone; the other two
                                         // are written back exactly as read.
                                         cur[axis] = Snap(v, snapping);
                                         (ref.operator->()->*set)(cur);
                                     },
                                     end, d),
                    tr);
}

// Brings an angle into one turn from 0 to 360. fmod keeps the sign of its input, hence the
// correction: -90 stays -90 and becomes 270, while 725 gives 5.
float Wrap360(float a) {
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360.0f : r;
}

// Counts the axes whose angles differ once whole turns are removed, so 370 and 10 count as equal.
int DifferingAxes(const Vector3& a, const Vector3& b) {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += Mathf::Approximately(Wrap360(a[i]), Wrap360(b[i])) ? 0 : 1;
    return n;
}

// The tweened value is a set of Euler angles, turned into a quaternion at each write. In the two
// add modes those angles are an extra turn on top of `startRot`; in the others they are the
// orientation itself.
TweenerPtr<Vector3> RotationTween(Transform* tr, bool local, const Vector3& endEuler, float d,
                                  RotateMode mode) {
    Ref<Transform> ref(tr);
    // Shared because the startup hook fills it and the setter reads it later; it stays identity in
    // the modes that add nothing.
    auto startRot = std::make_shared<Quaternion>(Quaternion::identity());
    auto t = Tween::To<Vector3>(
        [ref, local] { return local ? ref->localEulerAngles() : ref->eulerAngles(); },
        [ref, local, mode, startRot](Vector3 v) {
            Quaternion q = Quaternion::Euler(v);
            // Operand order is what separates the modes: the added turn stands left of the start
            // rotation for world axes and right of it for local ones.
            if (mode == RotateMode::WorldAxisAdd)
                q = q * *startRot;
            else if (mode == RotateMode::LocalAxisAdd)
                q = *startRot * q;
            if (local)
                ref->SetLocalRotation(q);
            else
                ref->SetRotation(q);
        },
        endEuler, d);
    // Startup calls this after it has read the start and computed end minus start, so the values
    // set here replace those.
    t->SetStartupHook([ref, local, mode, startRot, endEuler](Tweener<Vector3>& tw) {
        if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
            *startRot = local ? ref->localRotation() : ref->rotation();
            // The getter gave the current angles, but these modes interpolate the added turn,
            // which has to run from zero to `endEuler`.
            tw.SetStartValue(Vector3::zero());
            tw.SetEndValue(endEuler);
            tw.SetChangeValue(endEuler);
            return;
        }
        // FastBeyond360 and relative tweens keep the difference Startup computed, so turns beyond
        // 180 degrees survive.
        if (mode != RotateMode::Fast || tw.IsRelative()) return;
        Vector3 s = tw.startValue();
        Vector3 e = endEuler;
        // The same orientation written the other way may be a one-axis turn.
        if (DifferingAxes(e, s) > 1) {
            // With start (10, 180, 180) and end (100, 0, 0) all three axes differ; the other form
            // is (80, 180, 180), which leaves only x to turn, by 70.
            Vector3 alt{180 - e.x, e.y + 180, e.z + 180};
            if (DifferingAxes(alt, s) <= 1) e = alt;
        }
        e = {std::fmod(e.x, 360.0f), std::fmod(e.y, 360.0f), std::fmod(e.z, 360.0f)};
        Vector3 change = e - s;
        // From 10 to 350 the difference is 340, which becomes -20. The tween then finishes at -10,
        // the same angle as 350, because the default evaluation uses start and change and not the
        // end value. A difference of exactly 180 is kept.
        for (int i = 0; i < 3; ++i) {
            float a = std::fabs(change[i]);
            if (a > 180) change[i] = change[i] > 0 ? -(360 - a) : 360 - a;
        }
        tw.SetEndValue(e);
        tw.SetChangeValue(change);
    });
    return Targeted(t, tr);
}

// Evaluated by Slerp between the two rotations, so it needs none of the Euler wrapping in
// RotationTween.
TweenerPtr<Quaternion> QuaternionTween(Transform* tr, bool local, const Quaternion& end, float d) {
    Ref<Transform> ref(tr);
    return Targeted(Tween::To<Quaternion>(
                        [ref, local] { return local ? ref->localRotation() : ref->rotation(); },
                        [ref, local](Quaternion q) {
                            if (local)
                                ref->SetLocalRotation(q);
                            else
                                ref->SetRotation(q);
                        },
                        end, d),
                    tr);
}

}  // namespace

TweenerPtr<Vector3> TweenMove(Transform* t, const Vector3& end, float d, bool snapping) {
    return VectorTween(t, &Transform::position, &Transform::SetPosition, end, d, snapping);
}
TweenerPtr<float> TweenMoveX(Transform* t, float end, float d, bool snapping) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, 0, end, d, snapping);
}
TweenerPtr<float> TweenMoveY(Transform* t, float end, float d, bool snapping) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, 1, end, d, snapping);
}
TweenerPtr<float> TweenMoveZ(Transform* t, float end, float d, bool snapping) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, 2, end, d, snapping);
}
TweenerPtr<Vector3> TweenLocalMove(Transform* t, const Vector3& end, float d, bool snapping) {
    return VectorTween(t, &Transform::localPosition, &Transform::SetLocalPosition, end, d,
                       snapping);
}
TweenerPtr<float> TweenLocalMoveX(Transform* t, float end, float d, bool snapping) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, end, d,
                     snapping);
}
TweenerPtr<float> TweenLocalMoveY(Transform* t, float end, float d, bool snapping) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, end, d,
                     snapping);
}
TweenerPtr<float> TweenLocalMoveZ(Transform* t, float end, float d, bool snapping) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, end, d,
                     snapping);
}

TweenerPtr<Vector3> TweenRotate(Transform* t, const Vector3& endEuler, float d, RotateMode mode) {
    return RotationTween(t, false, endEuler, d, mode);
}
TweenerPtr<Vector3> TweenLocalRotate(Transform* t, const Vector3& endEuler, float d,
                                     RotateMode mode) {
    return RotationTween(t, true, endEuler, d, mode);
}
TweenerPtr<Quaternion> TweenRotateQuaternion(Transform* t, const Quaternion& end, float d) {
    return QuaternionTween(t, false, end, d);
}
TweenerPtr<Quaternion> TweenLocalRotateQuaternion(Transform* t, const Quaternion& end, float d) {
    return QuaternionTween(t, true, end, d);
}

// Scale never snaps, hence the fixed false here and in the one-axis forms.
TweenerPtr<Vector3> TweenScale(Transform* t, const Vector3& end, float d) {
    return VectorTween(t, &Transform::localScale, &Transform::SetLocalScale, end, d, false);
}
TweenerPtr<Vector3> TweenScale(Transform* t, float end, float d) {
    return TweenScale(t, Vector3{end, end, end}, d);
}
TweenerPtr<float> TweenScaleX(Transform* t, float end, float d) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, 0, end, d, false);
}
TweenerPtr<float> TweenScaleY(Transform* t, float end, float d) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, 1, end, d, false);
}
TweenerPtr<float> TweenScaleZ(Transform* t, float end, float d) {
    return AxisTween(t, &Transform::localScale, &Transform::SetLocalScale, 2, end, d, false);
}

// Passes the same pointer that Targeted set as the target, as an untyped address.
int TweenKill(Transform* t, bool complete) {
    return Tween::KillTweens(static_cast<const void*>(t), complete);
}
int TweenComplete(Transform* t, bool withCallbacks) {
    return Tween::CompleteTweens(static_cast<const void*>(t), withCallbacks);
}

TweenerPtr<float> TweenFloat(float from, float to, float d,
                             std::function<void(float)> onVirtualUpdate) {
    // Getter, setter and update callback share this float through their captures, so it lives as
    // long as one of them does.
    auto value = std::make_shared<float>(from);
    auto t = Tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, to, d);
    // An empty function is not installed; the value then still advances, with nobody told.
    if (onVirtualUpdate) t->OnUpdate([value, cb = std::move(onVirtualUpdate)] { cb(*value); });
    return t;
}

SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto s = Tween::NewSequence();
    // The interval is all the sequence is given, so it supplies the whole wait.
    s->AppendInterval(delay);
    s->OnStepComplete(std::move(callback));
    s->SetUpdate(UpdateType::Normal, ignoreTimeScale);
    return s;
}

}  // namespace engine

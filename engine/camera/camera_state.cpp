/*
 * Blends two camera snapshots into one and turns a damp time into the share of an error to apply
 * in a frame. CameraState::Lerp clamps the weight once, passes it to the lens blend and the vector
 * and quaternion blends, and then may replace the slerped rotation with one that looks at the
 * blended look-at point. Both Damp overloads end in Fraction, so scalar and per-axis damping
 * follow the same curve.
 */
#include "engine/camera/camera_state.h"

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
constexpr float kLn100 = 4.60517019f;
constexpr float kTiny = 1e-4f;
}  // namespace

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    // Orthographic and Aspect are not interpolated below, so they are b's even at t = 0.
    LensSettings out = b;
    out.FieldOfView = Mathf::Lerp(a.FieldOfView, b.FieldOfView, t);
    out.OrthographicSize = Mathf::Lerp(a.OrthographicSize, b.OrthographicSize, t);
    out.NearClipPlane = Mathf::Lerp(a.NearClipPlane, b.NearClipPlane, t);
    out.FarClipPlane = Mathf::Lerp(a.FarClipPlane, b.FarClipPlane, t);
    return out;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    CameraState out;
    out.Lens = LensSettings::Lerp(a.Lens, b.Lens, t);
    out.ReferenceUp = Vector3::Slerp(a.ReferenceUp, b.ReferenceUp, t);
    out.RawPosition = Vector3::Lerp(a.RawPosition, b.RawPosition, t);
    out.PositionCorrection = Vector3::Lerp(a.PositionCorrection, b.PositionCorrection, t);
    out.OrientationCorrection =
        Quaternion::Slerp(a.OrientationCorrection, b.OrientationCorrection, t);
    out.RawOrientation = Quaternion::Slerp(a.RawOrientation, b.RawOrientation, t);
    // With a look-at point on one side only, the result has none and the slerped rotation stands.
    if (a.ReferenceLookAt && b.ReferenceLookAt) {
        Vector3 lookAt = Vector3::Lerp(*a.ReferenceLookAt, *b.ReferenceLookAt, t);
        out.ReferenceLookAt = lookAt;
        Vector3 dir = lookAt - out.RawPosition;
        // Closer than 0.01 units there is no usable direction, so the slerped rotation stays.
        if (dir.sqrMagnitude() > kTiny)
            out.RawOrientation = Quaternion::LookRotation(dir, out.ReferenceUp);
    }
    return out;
}

float CameraDamping::Fraction(float dampTime, float deltaTime) {
    // This test also keeps the division below away from a zero damp time.
    if (dampTime < kTiny || deltaTime < 0.0f) return 1.0f;
    // With dampTime 0.5 and deltaTime 0.1 this gives about 0.60; five such frames leave 0.4^5,
    // about 1 %.
    return 1.0f - Mathf::Exp(-kLn100 * deltaTime / dampTime);
}

float CameraDamping::Damp(float initial, float dampTime, float deltaTime) {
    return initial * Fraction(dampTime, deltaTime);
}

Vector3 CameraDamping::Damp(const Vector3& initial, const Vector3& dampTime, float deltaTime) {
    return {Damp(initial.x, dampTime.x, deltaTime), Damp(initial.y, dampTime.y, deltaTime),
            Damp(initial.z, dampTime.z, deltaTime)};
}

}  // namespace engine

ENGINE_REGISTER(engine::LensSettings, void, "Engine.LensSettings",
                t.Field("FieldOfView", &engine::LensSettings::FieldOfView);
                t.Field("OrthographicSize", &engine::LensSettings::OrthographicSize);
                t.Field("NearClipPlane", &engine::LensSettings::NearClipPlane);
                t.Field("FarClipPlane", &engine::LensSettings::FarClipPlane))

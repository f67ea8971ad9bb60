#pragma once
// What a virtual camera computes each frame and the brain hands to the real camera: the lens,
// the raw placement its stages produce, and corrections on top. Also the damping every stage
// shares: a damped error keeps exp(-ln(100) * dt / T) of itself per frame, so whatever the frame
// rate, 1 % is left after T seconds.
#include <optional>

#include "engine/core/type_info.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct LensSettings {
    ENGINE_STRUCT(LensSettings)
public:
    float FieldOfView = 40.0f;  // vertical, degrees
    float OrthographicSize = 10.0f;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 5000.0f;
    // Taken from the real camera at each update, not from content.
    bool Orthographic = false;
    float Aspect = 16.0f / 9.0f;

    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);
};

// The steps of one camera update; extensions are called after each, in this order.
enum class CameraStage { Body, Aim, Noise, Finalize };

struct CameraState {
    LensSettings Lens;
    Vector3 ReferenceUp = Vector3::up();
    // The point the camera aims at, when its aim stage set one.
    std::optional<Vector3> ReferenceLookAt;
    Vector3 RawPosition;
    Quaternion RawOrientation = Quaternion::identity();
    Vector3 PositionCorrection;
    Quaternion OrientationCorrection = Quaternion::identity();

    Vector3 FinalPosition() const { return RawPosition + PositionCorrection; }
    Quaternion FinalOrientation() const { return RawOrientation * OrientationCorrection; }

    // Position and lens interpolated; the orientation re-aimed at the interpolated look-at
    // point when both sides have one, else slerped.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

struct CameraDamping {
    // The part of `initial` to apply this frame. A damp time near 0 or a negative delta (a snap)
    // applies all of it.
    static float Damp(float initial, float dampTime, float deltaTime);
    // Per axis, each with its own damp time.
    static Vector3 Damp(const Vector3& initial, const Vector3& dampTime, float deltaTime);
    // The fraction of the remaining error applied over `deltaTime`.
    static float Fraction(float dampTime, float deltaTime);
};

}  // namespace engine

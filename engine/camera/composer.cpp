/*
 * Aims a camera by comparing two headings, its own and the target's, and turning by what the
 * screen zones ask for. MutateCameraState works in a frame where the reference up is vertical,
 * converts screen fractions to angles through the lens, and gets a yaw and a pitch turn from
 * ZonedCorrection. The result goes to the state and is also kept in orientation_, where the next
 * update continues from it.
 */
#include "engine/camera/composer.h"

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
constexpr float kTiny = 1e-4f;

float AngleOf(float screenFraction, float tanHalf) {
    // A fraction of 1 is the edge of the view. Half way out at a 40 degree field of view is
    // atan(0.5 * tan 20), about 10.3 degrees.
    return Mathf::Atan(screenFraction * tanHalf) * Mathf::Rad2Deg;
}

// Heading about y and elevation above the horizontal, in degrees.
void Angles(const Vector3& direction, float& yaw, float& pitch) {
    yaw = Mathf::Atan2(direction.x, direction.z) * Mathf::Rad2Deg;
    float flat = Mathf::Sqrt(direction.x * direction.x + direction.z * direction.z);
    pitch = Mathf::Atan2(direction.y, flat) * Mathf::Rad2Deg;
}
}  // namespace

Vector3 Composer::TrackedPoint(const Transform& lookAt) const {
    return lookAt.position() + lookAt.rotation() * m_TrackedObjectOffset;
}

void Composer::MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) {
    Vector3 target = TrackedPoint(*vcam.LookAt());
    state.ReferenceLookAt = target;
    Vector3 toTarget = target - state.RawPosition;
    // The look-at point is already set here, while the kept orientation stays as it was.
    if (toTarget.sqrMagnitude() < kTiny) return;  // on top of it: no direction to aim
    const Vector3& up = state.ReferenceUp;

    bool fresh = deltaTime < 0.0f || !hasPrevious_;
    Quaternion current = fresh ? state.RawOrientation : orientation_;
    if (fresh) deltaTime = m_CenterOnActivate ? -1.0f : 0.0f;  // centre, or only clamp hard
    // Yaw and pitch of the camera and of the target, in a frame whose up is the reference up.
    Quaternion toUpright = Quaternion::FromToRotation(up, Vector3::up());
    float cameraYaw = 0.0f, cameraPitch = 0.0f, yaw = 0.0f, pitch = 0.0f;
    Angles(toUpright * (current * Vector3::forward()), cameraYaw, cameraPitch);
    Angles(toUpright * toTarget, yaw, pitch);
    // DeltaAngle takes the short way round: from 170 to -170 degrees is a turn of 20, not -340.
    yaw = Mathf::DeltaAngle(cameraYaw, yaw);
    pitch -= cameraPitch;

    const LensSettings& lens = state.Lens;
    // An orthographic view has a fixed half height, so its tangent depends on distance: size 10 at
    // 20 units gives 0.5.
    float tanV = lens.Orthographic ? lens.OrthographicSize / Mathf::Max(toTarget.magnitude(), kTiny)
                                   : Mathf::Tan(lens.FieldOfView * 0.5f * Mathf::Deg2Rad);
    float tanH = tanV * lens.Aspect;

    // Screen positions run from 0 to 1 with 0.5 in the middle, so 0.75 becomes 0.5, half way to
    // the edge. The error is zero when the target sits at that point.
    float errYaw = yaw - AngleOf((m_ScreenX - 0.5f) * 2.0f, tanH);
    float errPitch = pitch - AngleOf((m_ScreenY - 0.5f) * 2.0f, tanV);
    // The soft zone is held at least as wide as the dead zone inside it.
    float softW = Mathf::Max(m_SoftZoneWidth, m_DeadZoneWidth);
    float softH = Mathf::Max(m_SoftZoneHeight, m_DeadZoneHeight);
    // With a soft width of 0.8 and a bias of 0.5 the shift is 0.5 * 0.2 * 2 = 0.2, so the zone
    // runs from -0.6 to 1.0 and just reaches the edge.
    float biasX = Mathf::Clamp(m_BiasX, -0.5f, 0.5f) * (1.0f - softW) * 2.0f;
    float biasY = Mathf::Clamp(m_BiasY, -0.5f, 0.5f) * (1.0f - softH) * 2.0f;
    float turnYaw =
        ZonedCorrection(errYaw, AngleOf(m_DeadZoneWidth, tanH), AngleOf(biasX - softW, tanH),
                        AngleOf(biasX + softW, tanH), m_HorizontalDamping, deltaTime);
    float turnPitch =
        ZonedCorrection(errPitch, AngleOf(m_DeadZoneHeight, tanV), AngleOf(biasY - softH, tanV),
                        AngleOf(biasY + softH, tanV), m_VerticalDamping, deltaTime);

    // Pitching up is a negative turn about x.
    float newPitch = Mathf::Clamp(cameraPitch + turnPitch, -89.9f, 89.9f);
    // The pitch stops short of vertical, where a heading has no meaning. Roll is zero, so the
    // camera stays level to the reference up once the inverse turns it back to world axes.
    orientation_ =
        Quaternion::Inverse(toUpright) * Quaternion::Euler(-newPitch, cameraYaw + turnYaw, 0.0f);
    hasPrevious_ = true;
    state.RawOrientation = orientation_;
}

}  // namespace engine

ENGINE_REGISTER(engine::Composer, engine::ScreenFramingStage, "Engine.Composer",
                t.Field("m_TrackedObjectOffset", &engine::Composer::m_TrackedObjectOffset);
                t.Field("m_HorizontalDamping", &engine::Composer::m_HorizontalDamping);
                t.Field("m_VerticalDamping", &engine::Composer::m_VerticalDamping);
                t.Field("m_BiasX", &engine::Composer::m_BiasX);
                t.Field("m_BiasY", &engine::Composer::m_BiasY);
                t.Field("m_CenterOnActivate", &engine::Composer::m_CenterOnActivate))

/*
 * Slides the camera along its own axes until its target sits at the chosen screen point, leaving
 * orientation alone. The target is taken into camera space and compared with the wanted point; x
 * and y errors go through ZonedCorrection, depth through plain damping. The resulting position is
 * kept for the next update, so updates form a chain that a negative delta time restarts.
 */
#include "engine/camera/framing_transposer.h"

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"

namespace engine {

void FramingTransposer::MutateCameraState(VirtualCamera& vcam, CameraState& state,
                                          float deltaTime) {
    if (!hasPrevious_) deltaTime = -1.0f;
    Quaternion rot = state.RawOrientation;
    // Damping starts from this stage's own last position, so changes made to the state after this
    // stage do not feed back into it.
    Vector3 from = deltaTime < 0.0f ? state.RawPosition : cameraPosition_;
    float distance = Mathf::Max(m_CameraDistance, 1e-3f);
    const LensSettings& lens = state.Lens;
    float halfHeight = lens.Orthographic
                           ? lens.OrthographicSize
                           : distance * Mathf::Tan(lens.FieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfWidth = halfHeight * lens.Aspect;

    // Where the target should be in camera space, and where it is from the camera as it was.
    Vector3 wanted{(m_ScreenX - 0.5f) * 2.0f * halfWidth, (m_ScreenY - 0.5f) * 2.0f * halfHeight,
                   distance};
    Vector3 seen = Quaternion::Inverse(rot) * (vcam.Follow()->position() - from);
    // A target 3 units right of the wanted point gives error.x = 3, and the camera moves right by
    // up to 3. On a snap, from cancels out and the camera lands at the target minus rot * wanted.
    Vector3 error = seen - wanted;
    // A zone w of the screen wide reaches w times the half-width from the screen point.
    auto zoned = [deltaTime](float e, float dead, float soft, float damping) {
        soft = Mathf::Max(soft, dead);
        return ZonedCorrection(e, dead, -soft, soft, damping, deltaTime);
    };
    Vector3 move{
        zoned(error.x, m_DeadZoneWidth * halfWidth, m_SoftZoneWidth * halfWidth, m_XDamping),
        zoned(error.y, m_DeadZoneHeight * halfHeight, m_SoftZoneHeight * halfHeight, m_YDamping),
        CameraDamping::Damp(error.z, m_ZDamping, deltaTime)};
    cameraPosition_ = from + rot * move;
    hasPrevious_ = true;
    state.RawPosition = cameraPosition_;
}

}  // namespace engine

ENGINE_REGISTER(engine::FramingTransposer, engine::ScreenFramingStage, "Engine.FramingTransposer",
                t.Field("m_CameraDistance", &engine::FramingTransposer::m_CameraDistance);
                t.Field("m_XDamping", &engine::FramingTransposer::m_XDamping);
                t.Field("m_YDamping", &engine::FramingTransposer::m_YDamping);
                t.Field("m_ZDamping", &engine::FramingTransposer::m_ZDamping))

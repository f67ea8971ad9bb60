/*
 * Turns the framing error on one axis into a correction, split into a part applied at once and a
 * part that is damped.
 */
#include "engine/camera/screen_framing_stage.h"

#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"

namespace engine {

float ScreenFramingStage::ZonedCorrection(float error, float dead, float softLow, float softHigh,
                                          float damping, float deltaTime) {
    // Tested before the dead zone, so a snap centres the target exactly even when the error is
    // small.
    if (deltaTime < 0.0f) return error;
    if (Mathf::Abs(error) <= dead) return 0.0f;
    float hard = 0.0f;
    if (error > softHigh) hard = error - softHigh;
    if (error < softLow) hard = error - softLow;
    // What is left past the dead zone, on the same side as the error.
    float rest = error - hard;
    // With dead 0.1, soft limits ±0.8 and error 0.9, hard is 0.1, rest 0.8 and soft 0.7. The clamp
    // to zero keeps a soft limit smaller than dead from reversing the correction.
    float soft = rest > 0.0f ? Mathf::Max(0.0f, rest - dead) : Mathf::Min(0.0f, rest + dead);
    return hard + CameraDamping::Damp(soft, damping, deltaTime);
}

}  // namespace engine

ENGINE_REGISTER(engine::ScreenFramingStage, engine::VirtualCameraStage, "Engine.ScreenFramingStage",
                t.Field("m_ScreenX", &engine::ScreenFramingStage::m_ScreenX);
                t.Field("m_ScreenY", &engine::ScreenFramingStage::m_ScreenY);
                t.Field("m_DeadZoneWidth", &engine::ScreenFramingStage::m_DeadZoneWidth);
                t.Field("m_DeadZoneHeight", &engine::ScreenFramingStage::m_DeadZoneHeight);
                t.Field("m_SoftZoneWidth", &engine::ScreenFramingStage::m_SoftZoneWidth);
                t.Field("m_SoftZoneHeight", &engine::ScreenFramingStage::m_SoftZoneHeight))

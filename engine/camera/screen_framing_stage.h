#pragma once
// The screen point and zones of the stages that frame a target (the framing transposer moves
// the camera, the composer turns it). Zones are fractions of the screen's width and height
// centred on the screen point: within the dead zone nothing moves, in the soft zone the camera
// closes in with damping, beyond it the camera is held at the soft zone's edge at once.
#include "engine/camera/virtual_camera.h"

namespace engine {

class ScreenFramingStage : public VirtualCameraStage {
    ENGINE_OBJECT(ScreenFramingStage, VirtualCameraStage)
public:
    float m_ScreenX = 0.5f;
    float m_ScreenY = 0.5f;
    float m_DeadZoneWidth = 0.0f;
    float m_DeadZoneHeight = 0.0f;
    float m_SoftZoneWidth = 0.8f;
    float m_SoftZoneHeight = 0.8f;

    // The correction on one axis for an error measured from the screen point: none within
    // ±dead, the part beyond softLow..softHigh at once, the rest past the dead zone damped. A
    // negative delta time corrects all of it.
    static float ZonedCorrection(float error, float dead, float softLow, float softHigh,
                                 float damping, float deltaTime);
};

}  // namespace engine

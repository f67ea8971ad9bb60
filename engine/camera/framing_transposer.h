#pragma once
// Body stage: moves the camera in its own plane, without turning it, so the Follow target sits
// at the screen point (see screen_framing_stage.h for the zones) at a distance; the distance is
// damped on its own.
#include "engine/camera/screen_framing_stage.h"

namespace engine {

class FramingTransposer : public ScreenFramingStage {
    ENGINE_OBJECT(FramingTransposer, ScreenFramingStage)
public:
    float m_CameraDistance = 10.0f;
    float m_XDamping = 1.0f;
    float m_YDamping = 1.0f;
    float m_ZDamping = 1.0f;

    CameraStage stage() const override { return CameraStage::Body; }
    bool IsValid(const VirtualCamera& vcam) const override { return vcam.Follow() != nullptr; }
    void MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) override;

private:
    bool hasPrevious_ = false;
    Vector3 cameraPosition_;
};

}  // namespace engine

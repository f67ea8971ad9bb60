#pragma once
// Aim stage: turns the camera so its LookAt target (plus an offset in the target's axes) sits at
// a screen point. Errors are measured as angles: yaw about the reference up, pitch about the
// camera's right, against the zones of screen_framing_stage.h turned into angles through the
// lens; the bias shifts the soft zone off the screen point by that fraction of the room the zone
// leaves. On going live it centres the target when
// centerOnActivate is on, else starts from its transform's rotation.
#include "engine/camera/screen_framing_stage.h"

namespace engine {

class Composer : public ScreenFramingStage {
    ENGINE_OBJECT(Composer, ScreenFramingStage)
public:
    Vector3 m_TrackedObjectOffset;
    float m_HorizontalDamping = 0.5f;
    float m_VerticalDamping = 0.5f;
    float m_BiasX = 0.0f;  // -0.5..0.5
    float m_BiasY = 0.0f;
    bool m_CenterOnActivate = true;

    // The point aimed at, in world space.
    Vector3 TrackedPoint(const Transform& lookAt) const;

    CameraStage stage() const override { return CameraStage::Aim; }
    bool IsValid(const VirtualCamera& vcam) const override { return vcam.LookAt() != nullptr; }
    void MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) override;

private:
    bool hasPrevious_ = false;
    Quaternion orientation_ = Quaternion::identity();
};

}  // namespace engine

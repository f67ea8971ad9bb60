#pragma once
// Body stage: keeps the camera at an offset from its Follow target, in a frame of reference
// chosen by the binding mode. The tracked point chases the target with damping per axis of that
// frame; the frame itself may turn with angular damping.
#include "engine/camera/virtual_camera.h"

namespace engine {

enum class TransposerBindingMode {
    LockToTargetOnAssign,     // the target's rotation when it was assigned
    LockToTargetWithWorldUp,  // the target's yaw only
    LockToTargetNoRoll,       // yaw and pitch
    LockToTarget,             // the whole rotation
    WorldSpace,               // no rotation
    SimpleFollowWithWorldUp,  // behind the target as seen from the camera, on the horizontal
};

class Transposer : public VirtualCameraStage {
    ENGINE_OBJECT(Transposer, VirtualCameraStage)
public:
    TransposerBindingMode m_BindingMode = TransposerBindingMode::LockToTargetWithWorldUp;
    Vector3 m_FollowOffset{0.0f, 0.0f, -10.0f};
    float m_XDamping = 1.0f;
    float m_YDamping = 1.0f;
    float m_ZDamping = 1.0f;
    float m_AngularDamping = 0.0f;

    // The offset used: SimpleFollowWithWorldUp has no sideways part and always stays behind.
    Vector3 EffectiveOffset() const;

    CameraStage stage() const override { return CameraStage::Body; }
    bool IsValid(const VirtualCamera& vcam) const override { return vcam.Follow() != nullptr; }
    void MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) override;

private:
    Quaternion ReferenceOrientation(const Transform& target, const CameraState& state) const;

    bool hasPrevious_ = false;
    Ref<Transform> assignedTarget_;
    Quaternion assignedRotation_ = Quaternion::identity();
    Vector3 trackedPoint_;
    Vector3 cameraPosition_;
    Quaternion reference_ = Quaternion::identity();
};

}  // namespace engine

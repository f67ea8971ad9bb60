#pragma once
// Body stage: puts the camera on a path at m_PathPosition (in the chosen units), plus an offset
// in the path's axes (x right, y up, z along), damped per axis of those. With auto-dolly on and
// a Follow target, each update first sets the position to the path point closest to the target
// (searched near the previous position; the whole path on a fresh start or radius 0), plus
// m_PositionOffset, in the chosen units.
#include "engine/camera/dolly_path.h"
#include "engine/camera/virtual_camera.h"

namespace engine {

struct TrackedDollyAutoDolly {
    ENGINE_STRUCT(TrackedDollyAutoDolly)
public:
    bool m_Enabled = false;
    float m_PositionOffset = 0.0f;
    int m_SearchRadius = 2;
    int m_SearchResolution = 5;
};

class TrackedDolly : public VirtualCameraStage {
    ENGINE_OBJECT(TrackedDolly, VirtualCameraStage)
public:
    Ref<DollyPath> m_Path;
    float m_PathPosition = 0.0f;
    PathPositionUnits m_PositionUnits = PathPositionUnits::PathUnits;
    Vector3 m_PathOffset;
    float m_XDamping = 0.0f;
    float m_YDamping = 0.0f;
    float m_ZDamping = 1.0f;
    TrackedDollyAutoDolly m_AutoDolly;

    float PathPosition() const { return m_PathPosition; }
    void SetPathPosition(float pos) { m_PathPosition = pos; }

    CameraStage stage() const override { return CameraStage::Body; }
    bool IsValid(const VirtualCamera&) const override { return m_Path.get() != nullptr; }
    void MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) override;

private:
    bool hasPrevious_ = false;
    float previousPathPosition_ = 0.0f;  // path units
    Vector3 cameraPosition_;
};

}  // namespace engine

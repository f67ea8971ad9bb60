#pragma once
// The brain on the real camera: each frame it picks the live virtual camera, blends when that
// changes, runs the live cameras' updates and places the camera and its lens from the result.
//
// It runs in LateUpdate with execution order 100, after ordinary LateUpdates (so targets moved
// and target groups updated there are seen this frame). The live camera is the enabled virtual
// camera of highest priority whose layer the camera's culling mask draws; equal priorities go to
// the one stamped last (enabled, moved to the top of its subqueue, or its priority changed).
//
// A change of live camera blends only when the previous one still exists; the definition comes
// from the custom table by object names (exact, ANY to this, this to ANY, ANY to ANY), else the
// default blend. A change during a blend blends from that blend, held at its weight; going back
// to the camera being blended from takes the new blend's time times the progress made. A blend
// advances by the frame's delta on each later frame and ends when its time reaches its duration.
// With no virtual camera enabled the camera is left where it is.
#include <memory>

#include "engine/camera/camera.h"
#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"
#include "engine/events/event.h"

namespace engine {

class CameraBrain : public GameBehaviour {
    ENGINE_OBJECT(CameraBrain, GameBehaviour)
public:
    static constexpr int kExecutionOrder = 100;

    CameraBrain();

    VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blend_ && !blend_->IsComplete(); }
    const CameraBlend* ActiveBlend() const { return blend_.get(); }
    // Whether the camera is live: the active one or part of the blend under way.
    bool IsLive(const VirtualCamera* vcam) const;
    CameraState CurrentCameraState() const { return state_; }
    Camera* OutputCamera() const { return GetComponent<Camera>(); }

    CameraBlendDefinition& DefaultBlend() { return m_DefaultBlend; }
    CameraBlendSettings* CustomBlends() const { return m_CustomBlends.get(); }
    void SetCustomBlends(CameraBlendSettings* settings) { m_CustomBlends = settings; }
    bool ignoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { m_IgnoreTimeScale = value; }

    // The definition for a change between these two cameras.
    CameraBlendDefinition LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const;

    // A camera went live (incoming, outgoing or null); raised before the first update it leads.
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;
    // A blend reached its end (the camera it blended to); raised after the frame's placement.
    Event<VirtualCamera*> blendFinished;

    void LateUpdate() override;

private:
    VirtualCamera* ChooseCamera() const;
    void StartChange(VirtualCamera* incoming, VirtualCamera* outgoing);
    void Apply(const CameraState& state);

    CameraBlendDefinition m_DefaultBlend;
    Ref<CameraBlendSettings> m_CustomBlends;
    bool m_IgnoreTimeScale = false;

    Ref<VirtualCamera> active_;
    std::shared_ptr<CameraBlend> blend_;
    CameraState state_;
};

}  // namespace engine

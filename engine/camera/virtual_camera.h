#pragma once
// A virtual camera: a placement and lens the brain on the real camera may take. Enabled virtual
// cameras compete by priority; the brain (camera_brain.h) runs the live ones once per frame.
//
// One update of a virtual camera starts from its own transform and lens, then runs its stages:
// the body (placement: a stage on the same object, used when it has what it needs, e.g. Follow),
// the aim (orientation, needs LookAt), noise (none of ours; extensions may add it) and finalize.
// After each of the four, every enabled CameraExtension on the object is called, in component
// order, and may change the state. The transform then takes the result: position when Follow is
// set, rotation when LookAt is set.
//
// A camera that goes live from standby starts afresh: its stages snap instead of damping.
#include <cstdint>
#include <vector>

#include "engine/camera/camera_state.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class VirtualCamera;
class World;

// What the real camera tells each update.
struct CameraContext {
    Vector3 worldUp = Vector3::up();
    float aspect = 16.0f / 9.0f;
    bool orthographic = false;
};

// A body or aim stage: a component beside the virtual camera. A negative delta time means the
// stage snaps (the camera has no valid previous state).
class VirtualCameraStage : public Behaviour {
    ENGINE_OBJECT(VirtualCameraStage, Behaviour)
public:
    virtual CameraStage stage() const = 0;
    // Whether the stage can act for this camera now (a target, a path...).
    virtual bool IsValid(const VirtualCamera& vcam) const = 0;
    virtual void MutateCameraState(VirtualCamera& vcam, CameraState& state, float deltaTime) = 0;
};

// Game code hooks into a camera update after each stage.
class CameraExtension : public GameBehaviour {
    ENGINE_OBJECT(CameraExtension, GameBehaviour)
public:
    virtual void PostPipelineStageCallback(VirtualCamera& vcam, CameraStage stage,
                                           CameraState& state, float deltaTime) = 0;
};

class VirtualCamera : public GameBehaviour {
    ENGINE_OBJECT(VirtualCamera, GameBehaviour)
public:
    int Priority() const { return m_Priority; }
    // Noticed in the camera's next Update, which stamps it as most recently activated.
    void SetPriority(int priority) { m_Priority = priority; }
    Transform* Follow() const { return m_Follow.get(); }
    void SetFollow(Transform* target) { m_Follow = target; }
    Transform* LookAt() const { return m_LookAt.get(); }
    void SetLookAt(Transform* target) { m_LookAt = target; }
    LensSettings& Lens() { return m_Lens; }
    const LensSettings& Lens() const { return m_Lens; }

    // Among cameras of equal priority, this one wins until another is stamped.
    void MoveToTopOfPrioritySubqueue();
    std::uint64_t activationStamp() const { return stamp_; }

    // The first enabled stage of that kind on the object, if any.
    VirtualCameraStage* GetStage(CameraStage stage) const;

    const CameraState& State() const { return state_; }
    bool PreviousStateIsValid() const { return previousStateIsValid_; }
    // The next update snaps: no damping from where it was.
    void InvalidatePreviousState() { previousStateIsValid_ = false; }
    // Called by the brain for each live camera, once per frame.
    void UpdateCameraState(const CameraContext& context, float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RunExtensions(CameraStage stage, float deltaTime);

    int m_Priority = 10;
    Ref<Transform> m_Follow;
    Ref<Transform> m_LookAt;
    LensSettings m_Lens;

    int queuedPriority_ = 10;  // the priority of the last stamp
    std::uint64_t stamp_ = 0;
    bool previousStateIsValid_ = false;
    CameraState state_;
};

// The enabled virtual cameras of a world and the stamps that order equal priorities.
class VirtualCameraRegistry {
public:
    explicit VirtualCameraRegistry(World&) {}
    const std::vector<VirtualCamera*>& enabled() const { return enabled_; }
    void Add(VirtualCamera* vcam) { enabled_.push_back(vcam); }
    void Remove(VirtualCamera* vcam) { std::erase(enabled_, vcam); }
    std::uint64_t NextStamp() { return ++stamps_; }

private:
    std::vector<VirtualCamera*> enabled_;
    std::uint64_t stamps_ = 0;
};

}  // namespace engine

#pragma once
// The level's dragger, on the user actor: one draggable per touch. Each drag update of a touch
// finds where its finger points in the scene and what kind of place that is, and hands the
// point to the touch's draggable; the touch's end ends that draggable's action. It is never
// performing itself, so it serves every finger at once: its busy state is the touch map alone.
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/performers/action_performer_base.h"
#include "interaction/performers/performer_roles.h"

namespace engine {
class Camera;
}
namespace Game::Interaction::Touch {
class ITouchInputService;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Interaction::Performers {

class DragAction : public ActionPerformerBase,
                   public IDragger,
                   public IPerformerAlias,
                   public IPrioritized {
    ENGINE_OBJECT(DragAction, ActionPerformerBase)
public:
    using RaycastedDragContext = Performers::RaycastedDragContext;
    using ICameraSystem = Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;

    // Ray-cast layers of a drag update (6, 7, 10 and 14) and its reach.
    static constexpr int kDragLayerMask = 17600;
    static constexpr float kDragRaycastDistance = 250.0f;
    // A hit on this layer under the finger leaves only the floor (or the free air) to count.
    static constexpr int kSeeThroughLayer = 14;

    void OnEnable() override;
    void OnDisable() override;

    IActor* Actor() const override { return ActionPerformerBase::Actor(); }
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    // The drag start. Refused silently (no status) when a holder of higher priority keeps the
    // object; a missing dragged actor or draggable logs and raises nothing.
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void RemoveTouch(int touchId) override;
    void CancelAllDrags() override;
    int Priority() const override { return _priority; }

    // How many touches drag something now.
    int DragCount() const { return static_cast<int>(_currentDraggablesMap.size()); }
    // Where the finger at `screenPosition` points for the draggable, and what kind of place it
    // is (the drag update's ray walk).
    RaycastedDragContext FindDragPoint(engine::Vector2 screenPosition, IDraggable* draggable,
                                       engine::Vector3& point) const;

    void SetDraggableRole(Actors::Roles::ActorRoleConfig* role) { _draggableRole = role; }
    void SetPriority(int priority) { _priority = priority; }
    void SetFlyingYViewportThreshold(float value) { _flyingYViewportThreshold = value; }
    void SetSkyDragOffset(float value) { _skyDragOffset = value; }
    void SetSkyDragOffsetInFrontOfCollider(float value) { _skyDragOffsetInFrontOfCollider = value; }
    void SetGroundVerticalOffset(float value) { _groundVerticalOffset = value; }

protected:
    void OnStartedAction() override {}
    void OnFinishedAction() override {}

private:
    struct Entry {
        IDraggable* draggable = nullptr;
        std::shared_ptr<engine::ObjectLife> life;  // of the draggable's component
        IDraggable* get() const { return !life || life->object ? draggable : nullptr; }
    };

    void OnDragPerformed(Touch::TouchInfo& touch);
    void OnDragEnd(Touch::TouchInfo& touch);
    engine::Camera* MainCamera() const;
    void SetDollyUpdating(bool value);

    std::shared_ptr<ICameraSystem> _cameraSystem;
    std::shared_ptr<Touch::ITouchInputService> _touchInputService;
    engine::Ref<Actors::Roles::ActorRoleConfig> _draggableRole;
    int _priority = 0;
    float _flyingYViewportThreshold = 0.0f;
    float _skyDragOffset = 0.0f;
    float _skyDragOffsetInFrontOfCollider = 0.0f;
    float _groundVerticalOffset = 0.0f;
    std::map<int, Entry> _currentDraggablesMap;
    engine::Subscription dragPerformedSubscription_;
    engine::Subscription dragEndSubscription_;
};

}  // namespace Game::Interaction::Performers

#pragma once
// A dragged prop: it sits at the finger's point plus its configuration's offset, turned by its
// rotation strategy, with its colliders switched to the designer's states for the drag and
// after it. Activities derive their own draggable props from it.
#include "engine/core/object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/roles/actor_role_config.h"
#include "interaction/affordances/actor_filter.h"
#include "interaction/performers/drag_action_performer_base.h"
#include "interaction/performers/on_dragged_config.h"

namespace Game::Interaction::Actors::Colliders {
class CollidersProviderComponent;
}

namespace Game::Interaction::Performers {

class SimpleOnDraggedAction : public DragActionPerformerBase {
    ENGINE_OBJECT(SimpleOnDraggedAction, DragActionPerformerBase)
public:
    bool CanPerform(const ActionInfoPtr& actionInfo) override;
    // Without a dragger in the context: "Unable to find IActor:" and the role id, nothing more.
    void PerformAction(const ActionInfoPtr& actionInfo) override;
    void SetDragToPosition(Touch::TouchInfo* touch, engine::Vector3 position,
                           RaycastedDragContext context) override;

    // The strategy None turns nothing and offsets nothing; a value outside the strategies logs.
    void Rotate();
    engine::Vector3 CalculateOffset(RaycastedDragContext context);

    void SetCollidersProvider(Actors::Colliders::CollidersProviderComponent* provider);
    void SetConfig(OnDraggedConfig* config) { _config = config; }
    void SetDraggerRole(Actors::Roles::ActorRoleConfig* role) { _draggerRole = role; }
    void SetOnDragStartedStates(const Affordances::ColliderStates& s) { _onDragStartedStates = s; }
    void SetOnDragFinishedStates(const Affordances::ColliderStates& s) {
        _onDragFinishedStates = s;
    }

protected:
    void OnStartedAction() override;
    void OnFinishedAction() override;

    // The dragger's transform during a drag, else empty.
    engine::Ref<engine::Transform> _targetTransform;

private:
    engine::Ref<Actors::Colliders::CollidersProviderComponent> _collidersProvider;
    engine::Ref<OnDraggedConfig> _config;
    engine::Ref<Actors::Roles::ActorRoleConfig> _draggerRole;
    Affordances::ColliderStates _onDragStartedStates;
    Affordances::ColliderStates _onDragFinishedStates;
};

}  // namespace Game::Interaction::Performers

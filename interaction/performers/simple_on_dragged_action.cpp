/*
 * Carries a drag from start to finish: PerformAction resolves the dragger by its role and raises
 * Started, SetDragToPosition places the prop for a given point, and OnFinishedAction takes the
 * drag state back. The start and finish hooks run in the same order, which listeners can rely on:
 * base class, collider states, actor notifications, and the dragged flag last. A missing
 * configuration or collider provider is simply passed over.
 */
#include "interaction/performers/simple_on_dragged_action.h"

#include <fmt/format.h>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Core::Util::GDebug::GDebug;

// The flag is cleared last in OnFinishedAction, so a listener that asks during the drag-ended
// notifications is still refused.
bool SimpleOnDraggedAction::CanPerform(const ActionInfoPtr&) {
    return !IsBeingDragged();
}

void SimpleOnDraggedAction::PerformAction(const ActionInfoPtr& actionInfo) {
    IActor* dragger = nullptr;
    // A lookup that succeeds but yields a null actor counts as a failure too. Returning before the
    // base call means no action has begun that would have to be ended.
    if (!actionInfo || !actionInfo->TryGetSingleActorByRole(_draggerRole.get(), dragger) ||
        !dragger) {
        GDebug::LogError(
            "Unable to find IActor:" + (_draggerRole ? _draggerRole->Id() : std::string()), this);
        return;
    }
    DragActionPerformerBase::PerformAction(actionInfo);
    // Goes on only if this very action is still running after the base call; otherwise the target
    // and the Started event would belong to an action that is over or to another one.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    // Set before Started is raised, so its handlers can already read the target.
    _targetTransform = dragger->Transform();
    RaiseActionEvent(ActionStatus::Started);
}

void SimpleOnDraggedAction::OnStartedAction() {
    DragActionPerformerBase::OnStartedAction();
    if (_collidersProvider) _collidersProvider->SetColliderStates(_onDragStartedStates);
    // The notifications exist on the concrete Actor, so a null or different IActor is skipped.
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnDragStarted();
        actor->NotifyOnActorDragStarted();
    }
    SetIsBeingDragged(true);
}

void SimpleOnDraggedAction::SetDragToPosition(Touch::TouchInfo*, engine::Vector3 position,
                                              RaycastedDragContext context) {
    // Must come before the offset is calculated: LocalOffset reads the transform's axes, and in
    // the other order it would use the rotation from before this call.
    Rotate();
    transform()->SetPosition(position + CalculateOffset(context));
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnDragUpdated();
        actor->NotifyOnActorDragUpdated();
    }
}

void SimpleOnDraggedAction::OnFinishedAction() {
    DragActionPerformerBase::OnFinishedAction();
    // Cleared before the notifications, so drag-ended listeners no longer find a target.
    _targetTransform = nullptr;
    if (_collidersProvider) _collidersProvider->SetColliderStates(_onDragFinishedStates);
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnDragEnded();
        actor->NotifyOnActorDragEnded();
    }
    SetIsBeingDragged(false);
}

void SimpleOnDraggedAction::Rotate() {
    if (!_config) return;
    using Strategy = OnDraggedConfig::RotationStrategy;
    switch (_config->Rotation) {
        case Strategy::None:
            return;
        case Strategy::Identity:
            transform()->SetRotation(engine::Quaternion::identity());
            return;
        case Strategy::GlobalRotation:
            // Sets an absolute rotation, so repeated calls during a drag do not add up.
            transform()->SetRotation(engine::Quaternion::Euler(_config->RotationAngle));
            return;
    }
    GDebug::LogError(fmt::format("{0} not implemented: {1}", "RotationStrategy",
                                 static_cast<int>(_config->Rotation)),
                     this);
}

engine::Vector3 SimpleOnDraggedAction::CalculateOffset(RaycastedDragContext context) {
    if (!_config) return engine::Vector3::zero();
    using Strategy = OnDraggedConfig::PositionStrategy;
    const engine::Vector3 offset = _config->PositionOffset;
    switch (_config->Position) {
        case Strategy::None:
            return engine::Vector3::zero();
        case Strategy::LocalOffset: {
            engine::Transform* t = transform();
            // Measures the offset along the prop's own axes. For a prop turned 180 degrees about
            // z, right is (-1,0,0) and up is (0,-1,0), so the offset (1,2,0) becomes (-1,-2,0).
            return t->right() * offset.x + t->up() * offset.y + t->forward() * offset.z;
        }
        case Strategy::GlobalOffset:
            return offset;
        case Strategy::GlobalOffsetOnGround:
            // With offset (0,1,0) and position (3,0,5), the prop lands at (3,1,5) in the Ground
            // context and at (3,0,5) in any other.
            return context == RaycastedDragContext::Ground ? offset : engine::Vector3::zero();
    }
    GDebug::LogError(fmt::format("{0} not implemented: {1}", "PositionStrategy",
                                 static_cast<int>(_config->Position)),
                     this);
    return engine::Vector3::zero();
}

void SimpleOnDraggedAction::SetCollidersProvider(
    Actors::Colliders::CollidersProviderComponent* provider) {
    _collidersProvider = provider;
}

ENGINE_REGISTER(SimpleOnDraggedAction, DragActionPerformerBase,
                "Game.Interaction.Performers.SimpleOnDraggedAction",
                t.Field("_collidersProvider", &SimpleOnDraggedAction::_collidersProvider);
                t.Field("_config", &SimpleOnDraggedAction::_config);
                t.Field("_draggerRole", &SimpleOnDraggedAction::_draggerRole);
                t.Field("_onDragStartedStates", &SimpleOnDraggedAction::_onDragStartedStates);
                t.Field("_onDragFinishedStates", &SimpleOnDraggedAction::_onDragFinishedStates))

}  // namespace Game::Interaction::Performers

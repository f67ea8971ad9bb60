/*
 * Runs one move action from finding its target to giving back its formation place. PerformAction
 * stores the target and raises Started; OnStartedAction captures a point near it, subscribes to
 * the hero's movement and sends the hero off through the derived class's GoToPosition. Update
 * sends the hero again when a trackable target has moved, and finishes the action when the point
 * is gone. OnFinishedAction releases the place and clears the state the action shared between
 * these steps.
 */
#include "levels/heroes/performers/movement_action_performer_base.h"

#include <fmt/format.h>

#include "core/events/game_event_service.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/affordances/actor_utils.h"
#include "interaction/game_events/game_event_args.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/movement/character_movement.h"

namespace Game::Levels::Heroes::Performers {

using Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Affordances::ActorUtils;
using ::Game::Interaction::Performers::ITargetable;

bool MovementActionPerformerBase::TryFindTarget(const ActionInfoPtr& actionInfo,
                                                IActor*& target) const {
    // Cleared first, so a caller gets null on failure. A null actionInfo ends in the same logged
    // error as a filter without a match.
    target = nullptr;
    if (actionInfo && ActorUtils::TryFindActorByFilter(_targetFilter, *actionInfo, target) &&
        target)
        return true;
    GDebug::LogError(fmt::format("Unable to find actor for filter: {0}", _targetFilter.ToString()),
                     this);
    return false;
}

bool MovementActionPerformerBase::CanPerform(const ActionInfoPtr& actionInfo) {
    if (IActor* constraining = _constrainingActor.get()) {
        IActor* found = nullptr;
        // The constraint is matched by name, so the context may hold a different object with that
        // name.
        if (!actionInfo || !actionInfo->TryGetActorByName(constraining->Name(), found) || !found)
            return false;
    }
    IActor* target = nullptr;
    if (!TryFindTarget(actionInfo, target)) return false;
    return !IsPerforming();
}

void MovementActionPerformerBase::PerformAction(const ActionInfoPtr& actionInfo) {
    IActor* target = nullptr;
    if (!TryFindTarget(actionInfo, target)) return;
    // The base decides whether the action is accepted; the check after it reads the result from
    // the running state and the current info.
    ActionPerformerBase::PerformAction(actionInfo);
    // A refused perform leaves a running action's target alone.
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;
    // Stored before Started is raised, because OnStartedAction reads the target from this field.
    _targetActor = Held<IActor>(target);
    RaiseActionEvent(ActionStatus::Started);
}

void MovementActionPerformerBase::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    IActor* target = _targetActor.get();
    ITargetable* targetable = nullptr;
    if (target) target->TryGetPerformer(targetable);
    _targeteable = Held<ITargetable>(targetable);
    IActor* hero = Actor();
    // The targetable is preferred over the plain actor, and OnFinishedAction makes the same choice
    // when releasing. Change both together, or a place may be released under another key than it
    // was captured with.
    if (_partySystem && hero && target)
        _targetTransform = targetable
                               ? _partySystem->CaptureFormationPosition(hero->Name(), targetable)
                               : _partySystem->CaptureFormationPosition(hero->Name(), target);
    // Subscribed before the first destination is sent, so that a movement event raised during that
    // call is heard.
    if (auto* movement = _characterMovement.get()) {
        movedSubscription_ = movement->SubscribeOnMovementChanged(
            {this, &MovementActionPerformerBase::HandleMovementChanged});
        reachedSubscription_ = movement->SubscribeOnDestinationReached(
            {this, &MovementActionPerformerBase::HandleDestinationReached});
    }
    TryGoToTarget();
}

void MovementActionPerformerBase::TryGoToTarget() {
    engine::Transform* point = _targetTransform.get();
    if (!point) return;
    const engine::Vector3 position = point->position();
    // Squared lengths are compared, so 1e-10 means a shift of 1e-5. A point that moved by 0.001
    // gives 1e-6 and is sent again; an unchanged one gives 0 and is skipped.
    if (_lastTargetPosition && (position - *_lastTargetPosition).sqrMagnitude() < 1e-10f) return;
    _lastTargetPosition = position;
    GoToPosition(position);
}

void MovementActionPerformerBase::Update() {
    if (!IsPerforming()) return;
    // Also true when no point was ever captured, for instance without a party system: the action
    // then finishes at its first Update.
    if (!_targetTransform) {
        RaiseActionEvent(ActionStatus::Finished);
        return;
    }
    ITargetable* targetable = _targeteable.get();
    if (targetable && targetable->CanTrackPositionChanges()) TryGoToTarget();
}

// Stopping is what finishes the action, whether or not the destination was reached. Arrival by
// itself only raises the game event.
void MovementActionPerformerBase::HandleMovementChanged(bool isMoving) {
    if (!isMoving) RaiseActionEvent(ActionStatus::Finished);
}

void MovementActionPerformerBase::HandleDestinationReached() {
    if (!_gameEventService || !_characterGoToReachedDestinationGameEventConfig) return;
    IActor* hero = Actor();
    _gameEventService->Raise(::Tamblin::GameEvents::GameEvent(
        hero, _characterGoToReachedDestinationGameEventConfig->Id(),
        ::Game::GameEvents::EventArgs::GoTo::DestinationReachedEventArgs(hero,
                                                                         _targetActor.get())));
}

void MovementActionPerformerBase::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    IActor* hero = Actor();
    // The release needs the target fields, so it comes before they are reset below.
    if (_partySystem && hero) {
        if (ITargetable* targetable = _targeteable.get())
            _partySystem->ReleaseFormationPosition(hero->Name(), targetable);
        else if (IActor* target = _targetActor.get())
            _partySystem->ReleaseFormationPosition(hero->Name(), target);
    }
    movedSubscription_.Reset();
    reachedSubscription_.Reset();
    _targetActor.reset();
    _targeteable.reset();
    _targetTransform = nullptr;
    // Forgetting the last point lets the next action send the hero even to the same place.
    _lastTargetPosition.reset();
    // A constraint lasts for one action at most and must be set again for the next.
    _constrainingActor.reset();
}

ENGINE_REGISTER(
    MovementActionPerformerBase, ::Game::Interaction::Performers::ActionPerformerBase,
    "Game.Levels.Heroes.Performers.MovementActionPerformerBase",
    t.Field("_targetFilter", &MovementActionPerformerBase::_targetFilter);
    t.Field("_characterGoToReachedDestinationGameEventConfig",
            &MovementActionPerformerBase::_characterGoToReachedDestinationGameEventConfig);
    t.Inject("_gameEventService", &MovementActionPerformerBase::_gameEventService);
    t.Inject("_partySystem", &MovementActionPerformerBase::_partySystem);
    t.Inject("_characterMovement", &MovementActionPerformerBase::_characterMovement))

}  // namespace Game::Levels::Heroes::Performers

/*
 * Routes a hero's movement to one current handler, chosen by mode, and passes that handler's
 * events on to its own listeners. A destination call drops moves that a drag forbids, switches
 * mode if needed, hands the record to the handler and then announces the target. SetMode alone
 * moves the event subscriptions and activates or deactivates handlers, so mode changes have to go
 * through it. Enabling starts in ground mode, disabling goes to none, and a landing during free or
 * warp movement returns to ground. The awaitable walks are built on the same events.
 */
#include "levels/heroes/movement/character_movement.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/scene/transform.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/free_movement_handler.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/movement/ground_movement_handler.h"
#include "levels/heroes/movement/warp_movement_handler.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::GDebug::GDebug;
using engine::Vector3;

namespace {
// Closer targets count as the same point.
constexpr float kSameTargetSqrDistance = 1e-10f;
}  // namespace

void CharacterMovement::SetParts(const Parts& parts) {
    _groundMovementHandler = parts.ground;
    _freeMovementHandler = parts.free;
    _warpMovementHandler = parts.warp;
    _character = parts.character;
    _groundCheck = parts.groundCheck;
    _dragActionPerformer = parts.dragActionPerformer;
}

void CharacterMovement::OnEnable() {
    if (auto* groundCheck = _groundCheck.get())
        groundedSubscription_ = engine::Subscribe(
            groundCheck, &GroundCheckComponent::AddOnGroundedChangedEvent,
            &GroundCheckComponent::RemoveOnGroundedChangedEvent,
            GroundCheckComponent::OnGroundedChanged(this, &CharacterMovement::OnGroundedChanged));
    SetMode(Mode::Ground);
}

void CharacterMovement::OnDisable() {
    // Dropped before the mode change, so a grounded event raised while a handler shuts down cannot
    // switch a disabled component back to ground mode.
    groundedSubscription_.Reset();
    SetMode(Mode::None);
}

void CharacterMovement::Update() {
    const bool isBeingPushed = IsBeingPushed();
    // Acts only on the first frame of a push. The squared speed must exceed 0.8, a speed of about
    // 0.894: 0.9 gives 0.81 and turns the hero, 0.85 gives 0.7225 and does not. A push that starts
    // slower is not looked at again until it ends and a new one begins.
    if (isBeingPushed && !_wasBeingPushed) {
        const Vector3 velocity = CurrentHandler()->CurrentVelocity();
        if (velocity.sqrMagnitude() > 0.8f) SetRotation(std::make_shared<RotationData>(velocity));
    }
    _wasBeingPushed = isBeingPushed;
}

ICharacterMovementHandler* CharacterMovement::HandlerFor(Mode mode) const {
    switch (mode) {
        case Mode::Ground:
            return _groundMovementHandler.get();
        case Mode::Free:
            return _freeMovementHandler.get();
        case Mode::Warp:
            return _warpMovementHandler.get();
        case Mode::None:
            return _nullMovementHandler.get();
    }
    // Reached only by a value outside the four modes; an empty slot returns null above instead.
    throw engine::NotImplementedException(
        fmt::format("Unrecognized: {0}:{1}", "Mode", Quillmoth::Core::EnumName(mode)));
}

ICharacterMovementHandler* CharacterMovement::CurrentHandler() const {
    auto* handler = HandlerFor(_currentMode);
    return handler ? handler : _nullMovementHandler.get();
}

bool CharacterMovement::IsBeingDragged() const {
    auto* performer = _dragActionPerformer.get();
    return performer && performer->IsBeingDragged();
}

void CharacterMovement::SetMode(Mode mode) {
    // A repeated mode leaves the handler running, so a new destination in the same mode does not
    // deactivate and reactivate it.
    if (mode == _currentMode) return;
    auto* next = HandlerFor(mode);  // an unknown mode throws before anything changes
    if (auto* current = HandlerFor(_currentMode)) {
        // Unsubscribed before Deactivate, so a stop raised by the outgoing handler is not passed
        // on. Otherwise a walk awaited in GoToPositionAsync would end as true when the hero is
        // merely sent off in another mode.
        handlerMovedSubscription_.Reset();
        handlerReachedSubscription_.Reset();
        current->Deactivate();
    }
    _currentMode = mode;
    // The mode is already set here, so with an empty slot CurrentHandler falls back to the null
    // handler.
    if (!next) return;
    handlerMovedSubscription_ = engine::Subscribe(
        next, &ICharacterMovementHandler::AddOnMovementChangedEvent,
        &ICharacterMovementHandler::RemoveOnMovementChangedEvent,
        ICharacterMovementHandler::OnMovementChanged(this, &CharacterMovement::OnMovementChanged));
    handlerReachedSubscription_ =
        engine::Subscribe(next, &ICharacterMovementHandler::AddOnDestinationReachedEvent,
                          &ICharacterMovementHandler::RemoveOnDestinationReachedEvent,
                          ICharacterMovementHandler::OnDestinationReached(
                              this, &CharacterMovement::OnDestinationReached));
    // Comes last, so that events raised during activation reach the listeners and find the new
    // mode in place.
    next->Activate();
}

void CharacterMovement::SetDestination(Mode mode, const IMovementData& movementData) {
    if (IsBeingDragged() && !movementData.IsDraggedMovementData()) return;
    // Checked before SetMode, which would accept an empty slot and leave the hero on the null
    // handler.
    if (!HandlerFor(mode)) {
        GDebug::LogError(
            fmt::format("[CharacterMovement::SetDestination] {0} has no {1} handler",
                        _character ? _character->Name() : name(), Quillmoth::Core::EnumName(mode)),
            this);
        return;
    }
    SetMode(mode);
    CurrentHandler()->SetDestination(movementData);
    SendDestinationChangedEvent(movementData.TargetPos());
}

void CharacterMovement::SetGroundDestination(const GroundMovementData& movementData) {
    SetDestination(Mode::Ground, movementData);
}

void CharacterMovement::SetFreeDestination(const FreeMovementData& movementData) {
    SetDestination(Mode::Free, movementData);
}

void CharacterMovement::SetWarpDestination(const WarpMovementData& movementData) {
    SetDestination(Mode::Warp, movementData);
}

void CharacterMovement::SendDestinationChangedEvent(const Vector3& target) {
    auto* handler = HandlerFor(_currentMode);
    // SetDestination calls this after the handler has taken the record, so the flag describes the
    // new handler at that point, not the one before a mode switch.
    const bool wasMoving = handler && handler->IsMoving();
    OnDestinationChangedEvent.Invoke(_character.get(), wasMoving, _currentMode, target);
}

void CharacterMovement::GoToPosition(const Vector3& targetPosition, float speedFactor) {
    SetGroundDestination(GroundMovementData(targetPosition, speedFactor, 1.0f, false));
}

void CharacterMovement::GoToPositionWithSpecialAbility(const Vector3& targetPosition,
                                                       float speedFactor) {
    // Assigning replaces the subscription of an earlier call. It is taken before the walk starts,
    // so that even a stop raised at once ends the pose.
    specialAbilitySubscription_ =
        OnMovementChangedEvent.Subscribe({this, &CharacterMovement::DeactivateSpecialAbility});
    ActivateSpecialAbility();
    GoToPosition(targetPosition, speedFactor);
}

void CharacterMovement::ActivateSpecialAbility() {
    auto* character = _character.get();
    auto* animation = character ? character->Animation() : nullptr;
    if (!animation || animation->IsManualOverride()) return;
    if (character->Name() == Consts::VorboZinni)
        animation->ZinniFly(true);
    else if (character->Name() == Consts::VorboPibbo)
        animation->PibboDoSkate(true);
}

void CharacterMovement::DeactivateSpecialAbility(bool isMoving) {
    // The start of the walk raises the same event with true, which must not end the pose.
    if (isMoving) return;
    specialAbilitySubscription_.Reset();
    auto* character = _character.get();
    auto* animation = character ? character->Animation() : nullptr;
    if (!animation) return;
    if (character->Name() == Consts::VorboZinni)
        animation->ZinniFly(false);
    else if (character->Name() == Consts::VorboPibbo)
        animation->PibboDoSkate(false);
}

namespace {

// One pending GoToPositionAsync. Its listeners hold it; ending it drops them, and with them it.
struct PendingGoTo {
    engine::TaskCompletionSource<bool> source;
    Vector3 target;
    engine::Subscription moved;
    engine::Subscription reached;
    engine::Subscription changed;
    engine::DisposablePtr registration;
    bool done = false;

    // The first completion wins.
    template <class Complete>
    void End(Complete&& complete) {
        if (done) return;
        // Set before anything is released, so a completion that comes back in through Dispose or
        // the task's continuation does nothing. The listeners go before the task completes, so a
        // walk started by the awaiting code cannot reach this one.
        done = true;
        moved.Reset();
        reached.Reset();
        changed.Reset();
        if (auto r = std::move(registration)) r->Dispose();
        complete(source);
    }
};

}  // namespace

engine::Task<bool> CharacterMovement::GoToPositionAsync(const Vector3& targetPosition,
                                                        engine::CancellationToken cancellationToken,
                                                        float speedFactor) {
    // Shared between the listeners, which keep it alive after this function returns. This is no
    // coroutine: the walk is requested before the caller gets the task.
    auto pending = std::make_shared<PendingGoTo>();
    pending->target = targetPosition;
    auto task = pending->source.Task();
    auto succeed = [](engine::TaskCompletionSource<bool>& s) { s.TrySetResult(true); };
    pending->moved = OnMovementChangedEvent.Subscribe([pending, succeed](bool isMoving) {
        if (!isMoving) pending->End(succeed);
    });
    pending->reached =
        OnDestinationReachedEvent.Subscribe([pending, succeed] { pending->End(succeed); });
    if (cancellationToken.CanBeCanceled()) {
        // Held weakly, so a long-lived token does not keep a finished wait alive.
        std::weak_ptr<PendingGoTo> weak = pending;
        pending->registration = cancellationToken.Register([weak, cancellationToken] {
            if (auto p = weak.lock())
                p->End([&](engine::TaskCompletionSource<bool>& s) {
                    s.TrySetCanceled(cancellationToken);
                });
        });
    }
    // If registering with the token has already ended the wait, no walk is started.
    if (pending->done) return task;
    GoToPosition(targetPosition, speedFactor);
    // The walk can also end inside GoToPosition, for which the listeners above were attached
    // first.
    if (pending->done) return task;
    auto* ground = _groundMovementHandler.get();
    if (_currentMode == Mode::Ground && ground && ground->LastDestinationRefused()) {
        pending->End([](engine::TaskCompletionSource<bool>& s) { s.TrySetResult(false); });
        return task;
    }
    // Attached after GoToPosition, which announces its own target through this event. Sending the
    // hero to the same target again keeps the wait: targets 0.000001 apart give 1e-12, below the
    // 1e-10 limit, while 0.001 apart gives 1e-6 and ends it with false.
    pending->changed = OnDestinationChangedEvent.Subscribe(
        [pending](CharacterComponent*, bool, Mode, const Vector3& newTarget) {
            if ((newTarget - pending->target).sqrMagnitude() < kSameTargetSqrDistance) return;
            pending->End([](engine::TaskCompletionSource<bool>& s) { s.TrySetResult(false); });
        });
    return task;
}

engine::Task<> CharacterMovement::GoToPositionAsyncThenLookAt(
    const Vector3& targetPosition, engine::Transform* lookAt,
    engine::CancellationToken cancellationToken, float speedFactor) {
    // Both objects may be destroyed during the walk, so they are tracked by references that can be
    // tested afterwards. The result of the walk is not read, so the look also follows one that
    // returned false.
    engine::Ref<CharacterMovement> self = this;
    engine::Ref<engine::Transform> target = lookAt;
    co_await GoToPositionAsync(targetPosition, cancellationToken, speedFactor);
    if (!self || !self->_character) co_return;
    if (auto* animation = self->_character->Animation())
        animation->SetTemporaryLookingWithRotationIfNecessary(target.get(), kLookAtMaxAngleDelta);
}

void CharacterMovement::CancelDestination() {
    if (!isActiveAndEnabled()) return;
    CurrentHandler()->CancelDestination();
}

void CharacterMovement::SetRotation(RotationDataPtr rotationData) {
    if (!isActiveAndEnabled()) return;
    CurrentHandler()->SetRotation(std::move(rotationData));
}

void CharacterMovement::RotateTowardPosition(const Vector3& worldPosition) {
    if (!isActiveAndEnabled()) return;
    // Keeps the height difference in the direction, unlike the overload below.
    const Vector3 direction = (worldPosition - transform()->position()).normalized();
    CurrentHandler()->SetRotation(std::make_shared<RotationData>(direction));
}

void CharacterMovement::RotateTowardPosition(const RotationData& rotationData) {
    if (!isActiveAndEnabled()) return;
    const Vector3 difference = rotationData.TargetForwardVector - transform()->position();
    // Height is dropped before normalizing. From a hero at (1, 0, 1), a vector of (4, 5, 5) gives
    // a difference of (3, 5, 4), flattened to (3, 0, 4) and normalized to (0.6, 0, 0.8).
    const Vector3 direction = Vector3(difference.x, 0.0f, difference.z).normalized();
    CurrentHandler()->SetRotation(std::make_shared<RotationData>(direction));
}

engine::Task<> CharacterMovement::RotateTowardPositionAsync(
    const Vector3& targetPosition, float durationInSeconds,
    engine::CancellationToken cancellationToken) {
    RotateTowardPosition(targetPosition);
    // Waits a fixed time and does not check that the turn has finished; the delay runs even if the
    // component is disabled and no turn was requested.
    co_await engine::Task<>::Delay(durationInSeconds, engine::DelayType::DeltaTime,
                                   cancellationToken);
}

// Relayed rather than exposed, so listeners stay subscribed here while the handlers change
// underneath.
void CharacterMovement::OnMovementChanged(bool isMoving) {
    OnMovementChangedEvent.Invoke(isMoving);
}

void CharacterMovement::OnDestinationReached() {
    OnDestinationReachedEvent.Invoke();
}

void CharacterMovement::OnGroundedChanged(bool isGrounded) {
    if (!isGrounded || (_currentMode != Mode::Free && _currentMode != Mode::Warp)) return;
    // The switch comes first because CancelDestination acts on the current handler, which must be
    // the ground one by then.
    SetMode(Mode::Ground);
    CancelDestination();
}

// The handlers are plain content fields, while the rest is injected. The drag performer is
// optional, and IsBeingDragged answers false without it.
ENGINE_REGISTER(CharacterMovement, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Movement.CharacterMovement",
                t.Field("_groundMovementHandler", &CharacterMovement::_groundMovementHandler);
                t.Field("_freeMovementHandler", &CharacterMovement::_freeMovementHandler);
                t.Field("_warpMovementHandler", &CharacterMovement::_warpMovementHandler);
                t.Inject("_character", &CharacterMovement::_character);
                t.Inject("_groundCheck", &CharacterMovement::_groundCheck);
                t.InjectOptional("_dragActionPerformer", &CharacterMovement::_dragActionPerformer))

}  // namespace Tamblin::Levels::Characters::Movement

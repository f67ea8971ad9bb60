/*
 * Turns the piece's dragged and captured action changes into a hint pause, a subclass hook and a
 * sound, and moves the piece with tweens that coroutines wait for by polling. Start hangs one
 * handler on both actions and OnDestroy takes it off again. A flight has three steps:
 * PrepareForFlying takes the piece from physics and its actor, FlyToPosition moves it,
 * ResetStuffAfterFlying hands it back. FlyBack runs all three, while a direct caller of
 * FlyToPosition does the first and last itself. The tween's completion and the waiting loop meet
 * in `_isFlying`.
 */
#include "levels/minigames/sortable_item.h"

#include <exception>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "interaction/actors/actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/performers/simple_on_dragged_action.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Levels::MiniGames {

namespace {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using ::Game::Interaction::Performers::ICapturable;

}  // namespace

void SortableItem::SetPieceParts(const PieceParts& parts) {
    _onDraggedActionPerformer = parts.drag;
    _overlapCollider = parts.overlapCollider;
    _rigidbody = parts.body;
    _actor = parts.actor;
    _pickedUpSFX = parts.pickedUp;
    _droppedSFX = parts.dropped;
}

void SortableItem::Start() {
    auto* actor = _actor.get();
    // Without an actor both subscriptions stay null, which is why OnDestroy tests them.
    if (!actor) return;
    // The handler holds a bare `this`, so both subscriptions have to be disposed before the piece
    // is gone.
    auto handler = [this](ActionStatus status) { OnActionStatus(status); };
    draggedSubscription_ =
        InteractionFrameworkActorExtensions::OnDraggedActionChanged(actor)->Subscribe(handler);
    capturedSubscription_ =
        InteractionFrameworkActorExtensions::OnCapturedActionChanged(actor)->Subscribe(handler);
}

void SortableItem::OnDestroy() {
    if (draggedSubscription_) draggedSubscription_->Dispose();
    if (capturedSubscription_) capturedSubscription_->Dispose();
    // A tween still running would go on moving a transform that is being destroyed.
    engine::TweenKill(transform());
    Super::OnDestroy();
}

void SortableItem::OnActionStatus(ActionStatus status) {
    const bool held = status == ActionStatus::Started;
    // Started means held and Finished means put down; other statuses leave before the hint, the
    // hook or the sounds are touched.
    if (!held && status != ActionStatus::Finished) return;
    if (_signaling) {
        if (held)
            _signaling->PauseSignaling(transform());
        else
            _signaling->ResumeSignaling(transform(), false, false);
    }
    OnHeldChanged(held);
    if (auto* sfx = held ? _pickedUpSFX.get() : _droppedSFX.get())
        sfx->PlaySoundAtTransformAndForget(transform());
}

engine::Collider* SortableItem::OverlapCollider() const {
    auto* t = _overlapCollider.get();
    return t ? t->sceneObject()->GetComponent<engine::Collider>() : nullptr;
}

SortableItem::IActor* SortableItem::Actor() const {
    return _actor.get();
}

void SortableItem::MakeNameUnique() {
    if (auto* actor = _actor.get()) actor->MakeNameUnique();
}

std::string SortableItem::Name() const {
    auto* actor = _actor.get();
    return actor ? actor->Name() : std::string();
}

void SortableItem::Init(IActivity* ownerActivity) {
    _ownerActivity = ownerActivity;
    // The owner is a bare pointer, so its life record is kept beside it for DestroyPiece to see
    // whether it still exists. An owner that is not an engine object has no record and counts as
    // alive.
    auto* object = dynamic_cast<engine::Object*>(ownerActivity);
    ownerLife_ = object ? object->life() : nullptr;
}

void SortableItem::SetBodyKinematic(bool kinematic) {
    if (auto* body = _rigidbody.get()) {
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(!kinematic);
    }
}

void SortableItem::PrepareForFlying() {
    // Raised before the actions are cancelled, so code run by the cancelling already sees the
    // piece as flying.
    _isFlying = true;
    SetBodyKinematic(true);
    if (auto* actor = _actor.get()) {
        actor->CancelAllActions();
        actor->Lock();
    }
}

void SortableItem::ResetStuffAfterFlying() {
    // A caller may get here after a wait during which the piece was destroyed. `_isFlying` is left
    // alone, as the tween's completion clears it.
    if (!engine::IsAlive(this)) return;
    SetBodyKinematic(false);
    if (auto* actor = _actor.get()) {
        actor->CancelAllActions();
        actor->Unlock();
    }
}

bool SortableItem::IsBeingDragged() const {
    auto* drag = _onDraggedActionPerformer.get();
    return drag && drag->IsBeingDragged();
}

engine::Task<> SortableItem::FlyToPosition(const engine::Vector3& target, float duration,
                                           float delay, bool endFromTheTop) {
    const auto token = OnDestroyCancelToken();
    // The delay counts as flight too: IsFlyingToPosition is true from here until the tween
    // completes.
    _isFlying = true;
    if (delay > 0) co_await engine::Task<>::Delay(delay, engine::DelayType::DeltaTime, token);
    // The completion callback goes through a Ref, so it does nothing if the piece has died by
    // then.
    engine::Ref<SortableItem> self(this);
    auto done = [self] {
        if (auto* piece = self.get()) piece->_isFlying = false;
    };
    if (endFromTheTop)
        engine::TweenJump(transform(), target, kJumpPower, 1, duration)->OnComplete(done);
    else
        engine::TweenMove(transform(), target, duration)->OnComplete(done);
    // The flag is read every 0.025 s: a 0.3 s flight takes about 12 waits, and the caller resumes
    // up to one wait after the landing. Destroying the piece cancels the token, which ends the
    // loop by an exception.
    while (_isFlying)
        co_await engine::Task<>::Delay(kFlightPollSeconds, engine::DelayType::DeltaTime, token);
}

bool SortableItem::TryGetActorCapturingThisObject(IActor*& capturer) const {
    // Cleared first, so the caller gets null with each false result; true is returned just when
    // the capturer is not null.
    capturer = nullptr;
    auto* actor = _actor.get();
    if (!actor || !actor->IsActionPerforming(
                      std::string(InteractionFrameworkActorExtensions::kOnCapturedAction)))
        return false;
    auto* capturable = actor->GetPerformer<ICapturable>();
    auto* holder = capturable ? capturable->Capturer() : nullptr;
    capturer = holder ? holder->Actor() : nullptr;
    return capturer != nullptr;
}

engine::Task<> SortableItem::FlyBack() {
    // Nobody awaits this task, so errors have to end here. Cancellation is the normal end for a
    // piece destroyed in flight and is not logged; the reset is then skipped.
    try {
        PrepareForFlying();
        co_await FlyToPosition(_startPosition, kFlyBackSeconds, 0, false);
        ResetStuffAfterFlying();
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[SortableItem::FlyBackToStartPosition] ") + e.what());
    }
}

void SortableItem::FlyBackToStartPosition() {
    FlyBack().Forget();
}

bool SortableItem::IsFreeOnTheFloor(bool pickable, const ICapturable* capturable) const {
    if (!pickable || IsBeingDragged()) return false;
    return !capturable || !capturable->IsBeingCaptured();
}

void SortableItem::DestroyPiece(std::string_view typeName) {
    if (auto* actor = sceneObject()->GetComponent<::Game::Interaction::Actors::Actor>()) {
        actor->CancelAllActions();
        // The owner may have been destroyed before its pieces, so its life record is checked
        // before the call.
        if (_ownerActivity && (!ownerLife_ || ownerLife_->object))
            _ownerActivity->UnregisterActor(actor);
    } else {
        GDebug::LogError("Destroying a " + std::string(typeName) +
                         " that is not an actor: " + sceneObject()->name());
    }
    // Outside the branches, so a piece without an actor is destroyed as well.
    engine::Object::Destroy(sceneObject());
}

// The owner, the start position and the flight flag are not registered: they are run-time state
// set through the methods.
ENGINE_REGISTER(SortableItem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.MiniGames.SortableItem",
                t.Inject("_signaling", &SortableItem::_signaling);
                t.Field("_onDraggedActionPerformer", &SortableItem::_onDraggedActionPerformer);
                t.Field("_overlapCollider", &SortableItem::_overlapCollider);
                t.Field("_rigidbody", &SortableItem::_rigidbody);
                t.Field("_actor", &SortableItem::_actor);
                t.Field("_pickedUpSFX", &SortableItem::_pickedUpSFX);
                t.Field("_droppedSFX", &SortableItem::_droppedSFX))

}  // namespace Game::Levels::MiniGames

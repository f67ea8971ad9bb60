#include "activities/forest/plentiful_pinecones/sortable_basket_object.h"

#include "activities/forest/plentiful_pinecones/basket_grabber_component.h"
#include "activities/forest/plentiful_pinecones/i_basket_controller.h"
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
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "interaction/performers/simple_on_dragged_action.h"
#include "levels/contracts/i_activity.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::PlentifulPinecones {

namespace {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

// The basket nearest above the pinecone, its own object left out.
IBasketController* BasketAbove(const engine::Transform* t) {
    for (auto* level = t->parent(); level; level = level->parent())
        if (auto* basket = level->sceneObject()->GetComponent<IBasketController>()) return basket;
    return nullptr;
}

}  // namespace

void SortableBasketObject::SetParts(const Parts& parts) {
    _sortableSize = parts.size;
    _onDraggedActionPerformer = parts.drag;
    _onCaptureActionPerformer = parts.captured;
    _overlapCollider = parts.overlapCollider;
    _shadowTransform = parts.shadow;
    _rigidbody = parts.body;
    _actor = parts.actor;
    _pickedUpSFX = parts.pickedUp;
    _droppedSFX = parts.dropped;
}

void SortableBasketObject::Start() {
    auto* actor = _actor.get();
    if (!actor) return;
    auto handler = [this](ActionStatus status) { OnActionStatus(status); };
    draggedSubscription_ =
        InteractionFrameworkActorExtensions::OnDraggedActionChanged(actor)->Subscribe(handler);
    capturedSubscription_ =
        InteractionFrameworkActorExtensions::OnCapturedActionChanged(actor)->Subscribe(handler);
}

void SortableBasketObject::OnDestroy() {
    if (draggedSubscription_) draggedSubscription_->Dispose();
    if (capturedSubscription_) capturedSubscription_->Dispose();
    engine::TweenKill(transform());
    Super::OnDestroy();
}

void SortableBasketObject::OnActionStatus(ActionStatus status) {
    if (status == ActionStatus::Started) {
        if (_signaling) _signaling->PauseSignaling(transform());
        if (_onCapturedStatusChanged) _onCapturedStatusChanged(this, true);
        if (auto* sfx = _pickedUpSFX.get()) sfx->PlaySoundAtTransformAndForget(transform());
    } else if (status == ActionStatus::Finished) {
        if (_signaling) _signaling->ResumeSignaling(transform(), false, false);
        if (_onCapturedStatusChanged) _onCapturedStatusChanged(this, false);
        if (auto* sfx = _droppedSFX.get()) sfx->PlaySoundAtTransformAndForget(transform());
    }
}

engine::Transform* SortableBasketObject::Transform() const {
    return transform();
}

engine::Collider* SortableBasketObject::OverlapCollider() const {
    auto* t = _overlapCollider.get();
    return t ? t->sceneObject()->GetComponent<engine::Collider>() : nullptr;
}

ISortableBasketObject::IActor* SortableBasketObject::Actor() const {
    return _actor.get();
}

void SortableBasketObject::MakeNameUnique() {
    if (auto* actor = _actor.get()) actor->MakeNameUnique();
}

std::string SortableBasketObject::Name() const {
    auto* actor = _actor.get();
    return actor ? actor->Name() : std::string();
}

void SortableBasketObject::Init(IActivity* ownerActivity) {
    _ownerActivity = ownerActivity;
    auto* object = dynamic_cast<engine::Object*>(ownerActivity);
    ownerLife_ = object ? object->life() : nullptr;
}

void SortableBasketObject::SetCollidersEnabled(bool enabled) {
    for (auto* collider : sceneObject()->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(enabled);
}

void SortableBasketObject::SetState_PickableByActors() {
    _state = SortableBasketObjectStates::PickableByActors;
    auto* body = _rigidbody.get();
    if (!body) return;
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    if (auto* actor = _actor.get()) actor->Unlock();
    // Registered afresh: a pinecone back from a basket still has the hint the basket paused,
    // which a second registration would leave paused.
    PauseSignalling();
    ResumeSignalling();
    SetCollidersEnabled(true);
}

void SortableBasketObject::SetState_GrabbedByBasket(BasketGrabberComponent*) {
    _state = SortableBasketObjectStates::GrabbedByBasket;
    auto* actor = _actor.get();
    if (actor) {
        actor->CancelAllActions();
        actor->Lock();
        for (auto* collider : actor->sceneObject()->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
    }
    if (_signaling) _signaling->PauseSignaling(transform());
    if (auto* body = actor ? actor->sceneObject()->GetComponent<engine::Rigidbody>() : nullptr)
        body->SetIsKinematic(true);
}

void SortableBasketObject::PauseSignalling() {
    if (!_signaling) return;
    _signaling->UnregisterForSignaling(transform());
    if (auto* shadow = _shadowTransform.get()) _signaling->UnregisterForSignaling(shadow);
}

void SortableBasketObject::ResumeSignalling() {
    if (!_signaling) return;
    _signaling->RegisterForSignaling(transform(), SignalingKind::LiftAndWobble, kSignalPeriod, true,
                                     nullptr, 0, 0);
    if (auto* shadow = _shadowTransform.get())
        _signaling->RegisterForAreaSignaling(shadow, kSignalPeriod, false, nullptr,
                                             engine::Vector3(90, 0, 0),
                                             SignalingKind::AreaShortPulse);
}

void SortableBasketObject::TriggerAreaSignal() {
    if (auto* shadow = _shadowTransform.get(); shadow && _signaling)
        _signaling->SignalNow(shadow, true);
}

void SortableBasketObject::CancelAllActions() {
    if (auto* actor = _actor.get()) actor->CancelAllActions();
}

void SortableBasketObject::PrepareForFlying() {
    _isFlying = true;
    if (auto* body = _rigidbody.get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    if (auto* actor = _actor.get()) {
        actor->CancelAllActions();
        actor->Lock();
    }
}

void SortableBasketObject::ResetStuffAfterFlying() {
    if (!engine::IsAlive(this)) return;
    if (auto* body = _rigidbody.get()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    if (auto* actor = _actor.get()) {
        actor->CancelAllActions();
        actor->Unlock();
    }
}

void SortableBasketObject::TryReleaseFromBasketGrab() {
    if (auto* grabber = sceneObject()->GetComponentInParent<BasketGrabberComponent>(true))
        grabber->TryStopGrabbingObject(transform());
}

void SortableBasketObject::PreDispose() {
    engine::TweenScale(transform(), kPreDisposeScale, kPreDisposeSeconds);
}

bool SortableBasketObject::IsSortedInsideTheBasket() const {
    return _state == SortableBasketObjectStates::GrabbedByBasket && BasketAbove(transform());
}

bool SortableBasketObject::IsSortedInsideTheCorrectBasket() const {
    if (_state != SortableBasketObjectStates::GrabbedByBasket) return false;
    auto* basket = BasketAbove(transform());
    return basket && basket->GetSortableSize() == _sortableSize;
}

bool SortableBasketObject::IsBeingDragged() const {
    auto* drag = _onDraggedActionPerformer.get();
    return drag && drag->IsBeingDragged();
}

bool SortableBasketObject::IsBeingCaptured() const {
    auto* captured = _onCaptureActionPerformer.get();
    return captured && captured->IsBeingCaptured();
}

engine::Task<> SortableBasketObject::FlyToPosition(const engine::Vector3& target, float duration,
                                                   float delay, bool endFromTheTop) {
    const auto token = OnDestroyCancelToken();
    _isFlying = true;
    if (delay > 0) co_await engine::Task<>::Delay(delay, engine::DelayType::DeltaTime, token);
    engine::Ref<SortableBasketObject> self(this);
    auto done = [self] {
        if (auto* pinecone = self.get()) pinecone->_isFlying = false;
    };
    if (endFromTheTop)
        engine::TweenJump(transform(), target, kJumpPower, 1, duration)->OnComplete(done);
    else
        engine::TweenMove(transform(), target, duration)->OnComplete(done);
    while (_isFlying)
        co_await engine::Task<>::Delay(kFlightPollSeconds, engine::DelayType::DeltaTime, token);
}

bool SortableBasketObject::TryGetActorCapturingThisObject(IActor*& capturer) const {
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

engine::Task<> SortableBasketObject::FlyBack() {
    PrepareForFlying();
    co_await FlyToPosition(_startPosition, kFlyBackSeconds, 0, false);
    ResetStuffAfterFlying();
}

void SortableBasketObject::FlyBackToStartPosition() {
    FlyBack().Forget();
}

bool SortableBasketObject::IsOnTheFloorAvailableToBeGrabbed() const {
    if (_state != SortableBasketObjectStates::PickableByActors || IsBeingDragged()) return false;
    auto* actor = _actor.get();
    auto* capturable = actor ? actor->GetPerformer<ICapturable>() : nullptr;
    return !capturable || !capturable->IsBeingCaptured();
}

void SortableBasketObject::Dispose() {
    PauseSignalling();
    if (auto* actor = sceneObject()->GetComponent<::Game::Interaction::Actors::Actor>()) {
        actor->CancelAllActions();
        if (_ownerActivity && (!ownerLife_ || ownerLife_->object))
            _ownerActivity->UnregisterActor(actor);
    } else {
        GDebug::LogError("Destroying a SortableBasketObject that is not an actor: " +
                         sceneObject()->name());
    }
    engine::Object::Destroy(sceneObject());
}

ENGINE_REGISTER(SortableBasketObject, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Forest.PlentifulPinecones.SortableBasketObject",
                t.Inject("_signaling", &SortableBasketObject::_signaling);
                t.Field("_sortableSize", &SortableBasketObject::_sortableSize);
                t.Field("_onDraggedActionPerformer",
                        &SortableBasketObject::_onDraggedActionPerformer);
                t.Field("_onCaptureActionPerformer",
                        &SortableBasketObject::_onCaptureActionPerformer);
                t.Field("_overlapCollider", &SortableBasketObject::_overlapCollider);
                t.Field("_shadowTransform", &SortableBasketObject::_shadowTransform);
                t.Field("_rigidbody", &SortableBasketObject::_rigidbody);
                t.Field("_actor", &SortableBasketObject::_actor);
                t.Field("_pickedUpSFX", &SortableBasketObject::_pickedUpSFX);
                t.Field("_droppedSFX", &SortableBasketObject::_droppedSFX))

}  // namespace Tamblin::Activities::Forest::PlentifulPinecones

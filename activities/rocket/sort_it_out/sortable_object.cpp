#include "activities/rocket/sort_it_out/sortable_object.h"

#include <exception>

#include "activities/rocket/sort_it_out/i_rocket_controller.h"
#include "activities/rocket/sort_it_out/rocket_controller.h"
#include "activities/rocket/sort_it_out/rocket_grabber_component.h"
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

namespace Tamblin::Activities::Rocket::SortItOut {

namespace {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;

// The rocket nearest above the toy, its own object left out.
IRocketController* RocketAbove(const engine::Transform* t) {
    for (auto* level = t->parent(); level; level = level->parent())
        if (auto* rocket = level->sceneObject()->GetComponent<IRocketController>()) return rocket;
    return nullptr;
}

}  // namespace

void SortableObject::SetParts(const Parts& parts) {
    _sortableColor = parts.color;
    _onDraggedActionPerformer = parts.drag;
    _overlapCollider = parts.overlapCollider;
    _rigidbody = parts.body;
    _actor = parts.actor;
    _pickedUpSFX = parts.pickedUp;
    _droppedSFX = parts.dropped;
}

void SortableObject::Start() {
    auto* actor = _actor.get();
    if (!actor) return;
    auto handler = [this](ActionStatus status) { CapturedStatusChangedTo(status); };
    draggedSubscription_ =
        InteractionFrameworkActorExtensions::OnDraggedActionChanged(actor)->Subscribe(handler);
    capturedSubscription_ =
        InteractionFrameworkActorExtensions::OnCapturedActionChanged(actor)->Subscribe(handler);
}

void SortableObject::OnDestroy() {
    if (draggedSubscription_) draggedSubscription_->Dispose();
    if (capturedSubscription_) capturedSubscription_->Dispose();
    engine::TweenKill(transform());
    Super::OnDestroy();
}

void SortableObject::CapturedStatusChangedTo(ActionStatus status) {
    const bool held = status == ActionStatus::Started;
    if (!held && status != ActionStatus::Finished) return;
    if (_signaling) {
        if (held)
            _signaling->PauseSignaling(transform());
        else
            _signaling->ResumeSignaling(transform(), false, false);
    }
    if (_onCapturedStatusChanged) _onCapturedStatusChanged(this, held);
    if (auto* sfx = held ? _pickedUpSFX.get() : _droppedSFX.get())
        sfx->PlaySoundAtTransformAndForget(transform());
}

engine::Collider* SortableObject::OverlapCollider() const {
    auto* t = _overlapCollider.get();
    return t ? t->sceneObject()->GetComponent<engine::Collider>() : nullptr;
}

ISortableObject::IActor* SortableObject::Actor() const {
    return _actor.get();
}

void SortableObject::MakeNameUnique() {
    if (auto* actor = _actor.get()) actor->MakeNameUnique();
}

std::string SortableObject::Name() const {
    auto* actor = _actor.get();
    return actor ? actor->Name() : std::string();
}

void SortableObject::Init(IActivity* ownerActivity) {
    _ownerActivity = ownerActivity;
    auto* object = dynamic_cast<engine::Object*>(ownerActivity);
    ownerLife_ = object ? object->life() : nullptr;
}

void SortableObject::SetBody(bool kinematic) {
    if (auto* body = _rigidbody.get()) {
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(!kinematic);
    }
}

void SortableObject::SetState_FillingTruckTrunk() {
    _state = SortableObjectStates::FillingTrunk;
    SetBody(false);
    if (auto* actor = _actor.get()) actor->Lock();
}

void SortableObject::SetState_DrivingInTruckTrunk() {
    _state = SortableObjectStates::DrivingInTrunk;
    SetBody(true);
}

void SortableObject::SetState_PickableByActors() {
    _state = SortableObjectStates::PickableByActors;
    if (!_rigidbody) return;
    SetBody(false);
    if (auto* actor = _actor.get()) actor->Unlock();
    for (auto* collider : sceneObject()->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(true);
    ResumeSignalling();
}

void SortableObject::SetState_GrabbedByRocket(RocketGrabberComponent*) {
    _state = SortableObjectStates::GrabbedByRocket;
    if (auto* actor = _actor.get()) {
        if (auto* body = actor->sceneObject()->GetComponent<engine::Rigidbody>())
            body->SetIsKinematic(true);
        actor->CancelAllActions();
        actor->Lock();
        for (auto* collider : actor->sceneObject()->GetComponentsInChildren<engine::Collider>(true))
            collider->SetEnabled(false);
    }
    if (_signaling) _signaling->PauseSignaling(transform());
}

void SortableObject::PauseSignalling() {
    if (_signaling) _signaling->UnregisterForSignaling(transform());
}

void SortableObject::ResumeSignalling() {
    if (_signaling)
        _signaling->RegisterForSignaling(transform(), SignalingKind::LiftAndWobble, kSignalPeriod,
                                         true, nullptr, 0, 0);
}

void SortableObject::PrepareForFlying() {
    _isFlying = true;
    SetBody(true);
    if (auto* actor = _actor.get()) {
        actor->CancelAllActions();
        actor->Lock();
    }
}

void SortableObject::ResetStuffAfterFlying() {
    if (!engine::IsAlive(this)) return;
    SetBody(false);
    if (auto* actor = _actor.get()) {
        actor->CancelAllActions();
        actor->Unlock();
    }
}

void SortableObject::TryReleaseFromRocketGrab() {
    if (auto* grabber = sceneObject()->GetComponentInParent<RocketGrabberComponent>(true))
        grabber->TryStopGrabbingObject(transform());
}

bool SortableObject::IsSortedInsideTheRocket() const {
    return _state == SortableObjectStates::GrabbedByRocket && RocketAbove(transform());
}

bool SortableObject::IsSortedInsideTheCorrectRocket() const {
    if (_state != SortableObjectStates::GrabbedByRocket) return false;
    auto* rocket = RocketAbove(transform());
    return rocket && rocket->GetSortableColor() == _sortableColor;
}

bool SortableObject::IsBeingDragged() const {
    auto* drag = _onDraggedActionPerformer.get();
    return drag && drag->IsBeingDragged();
}

engine::Task<> SortableObject::FlyToPosition(const engine::Vector3& target, float duration,
                                             float delay, bool endFromTheTop) {
    const auto token = OnDestroyCancelToken();
    _isFlying = true;
    if (delay > 0) co_await engine::Task<>::Delay(delay, engine::DelayType::DeltaTime, token);
    engine::Ref<SortableObject> self(this);
    auto done = [self] {
        if (auto* toy = self.get()) toy->_isFlying = false;
    };
    if (endFromTheTop)
        engine::TweenJump(transform(), target, kJumpPower, 1, duration)->OnComplete(done);
    else
        engine::TweenMove(transform(), target, duration)->OnComplete(done);
    while (_isFlying)
        co_await engine::Task<>::Delay(kFlightPollSeconds, engine::DelayType::DeltaTime, token);
}

bool SortableObject::TryGetActorCapturingThisObject(IActor*& capturer) const {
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

engine::Task<> SortableObject::FlyBack() {
    try {
        PrepareForFlying();
        co_await FlyToPosition(_startPosition, kFlyBackSeconds, 0, false);
        ResetStuffAfterFlying();
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[SortableObject::FlyBackToStartPosition] ") + e.what());
    }
}

void SortableObject::FlyBackToStartPosition() {
    FlyBack().Forget();
}

bool SortableObject::IsOnTheFloorAvailableToBeGrabbed() const {
    if (_state != SortableObjectStates::PickableByActors || IsBeingDragged()) return false;
    auto* actor = _actor.get();
    auto* capturable = actor ? actor->GetPerformer<ICapturable>() : nullptr;
    return !capturable || !capturable->IsBeingCaptured();
}

void SortableObject::Dispose() {
    PauseSignalling();
    if (auto* actor = sceneObject()->GetComponent<::Game::Interaction::Actors::Actor>()) {
        actor->CancelAllActions();
        if (_ownerActivity && (!ownerLife_ || ownerLife_->object))
            _ownerActivity->UnregisterActor(actor);
    } else {
        GDebug::LogError("Destroying a SortableObject that is not an actor: " +
                         sceneObject()->name());
    }
    engine::Object::Destroy(sceneObject());
}

ENGINE_REGISTER(SortableObject, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Activities.Rocket.SortItOut.SortableObject",
                t.Inject("_signaling", &SortableObject::_signaling);
                t.Field("_sortableColor", &SortableObject::_sortableColor);
                t.Field("_onDraggedActionPerformer", &SortableObject::_onDraggedActionPerformer);
                t.Field("_overlapCollider", &SortableObject::_overlapCollider);
                t.Field("_rigidbody", &SortableObject::_rigidbody);
                t.Field("_actor", &SortableObject::_actor);
                t.Field("_pickedUpSFX", &SortableObject::_pickedUpSFX);
                t.Field("_droppedSFX", &SortableObject::_droppedSFX))

}  // namespace Tamblin::Activities::Rocket::SortItOut

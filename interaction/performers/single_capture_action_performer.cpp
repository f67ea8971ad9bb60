/*
 * Runs the holder's side of a capture: CanPerform screens the context, PerformAction finds the
 * actor by filter, reserves its ICapturable and raises Started, and GetTransformForActor then
 * hands out the attach point. The held actor's events are listened to for as long as it is held,
 * and each side checks whether the other is already ending before it cancels. The raw pointers to
 * the held and the constraining capturable are each paired with a life handle, so read them
 * through HeldCapturable and ConstrainingCapturable.
 */
#include "interaction/performers/single_capture_action_performer.h"

#include <stdexcept>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/actor_utils.h"
#include "interaction/performers/on_captured_action_performer_base.h"

namespace Game::Interaction::Performers {

using Actors::Actions::ActionStatus;
using Affordances::ActorUtils;
using Core::Util::GDebug::GDebug;

namespace {
// The interfaces are not engine objects themselves, so the life is reached by a cast across to
// engine::Object. A null pointer, or a thing that is no engine object, gives a null life.
template <class T>
std::shared_ptr<engine::ObjectLife> LifeOf(T* thing) {
    auto* object = dynamic_cast<engine::Object*>(thing);
    return object ? object->life() : nullptr;
}
// A null life counts as alive because there is nothing to watch, which is why callers test the
// pointer itself as well.
bool Alive(const std::shared_ptr<engine::ObjectLife>& life) {
    return !life || life->object;
}
}  // namespace

// The hand transforms are optional, but GetTransformForActor switches between them only when both
// are set.
void SingleCaptureActionPerformer::Configure(const Affordances::ActorFilter& filter,
                                             engine::Transform* captureTransform,
                                             engine::Transform* oneHand,
                                             engine::Transform* twoHands) {
    _capturer._actorFilter = filter;
    _capturer._captureTransform = captureTransform;
    _oneHandTransform = oneHand;
    _twoHandsTransform = twoHands;
}

ICapturable* SingleCaptureActionPerformer::HeldCapturable() const {
    return _capturable && Alive(_capturableLife) ? _capturable : nullptr;
}

ICapturable* SingleCaptureActionPerformer::ConstrainingCapturable() const {
    return _capturableConstrain && Alive(_constrainLife) ? _capturableConstrain : nullptr;
}

bool SingleCaptureActionPerformer::CanPerform(const ActionInfoPtr& actionInfo) {
    if (!actionInfo) return false;
    // The constraint is matched by actor name and only asks that the actor be present in the
    // context; the filter below still picks whom to capture. A constraining capturable without an
    // actor refuses every context, while a destroyed one no longer constrains.
    if (ICapturable* constrain = ConstrainingCapturable()) {
        IActor* wanted = constrain->Actor();
        IActor* found = nullptr;
        if (!wanted || !actionInfo->TryGetActorByName(wanted->Name(), found)) return false;
    }
    IActor* actor = nullptr;
    return ActorUtils::TryFindActorByFilter(_capturer._actorFilter, *actionInfo, actor) &&
           !IsFull();
}

void SingleCaptureActionPerformer::PerformAction(const ActionInfoPtr& actionInfo) {
    ActionPerformerBase::PerformAction(actionInfo);
    if (!IsPerforming() || CurrentActionInfo() != actionInfo) return;

    IActor* found = nullptr;
    // Neither failure below stops the action: the error is logged and Started is still raised. An
    // actor without an ICapturable stays recorded, so IsFull is true, but there is no captured
    // action to listen to or cancel.
    if (!actionInfo ||
        !ActorUtils::TryFindActorByFilter(_capturer._actorFilter, *actionInfo, found)) {
        GDebug::LogError("Unable to find IActor:" + _capturer._actorFilter.ToString(), this);
    } else {
        _capturableActor = Actors::LiveActor(found);
        ICapturable* capturable = nullptr;
        if (!found->TryGetPerformer(capturable)) {
            GDebug::LogError("Expected a ICapturable", this);
        } else {
            _capturable = capturable;
            _capturableLife = LifeOf(capturable);
            // The held fields and the subscription are in place before CallDibs, so an event
            // raised during that call already reaches HandleHeldActionEvent, which needs
            // _capturable to recognise it.
            heldSubscription_ = engine::Subscribe(found, &IActor::AddOnActionEvent,
                                                  &IActor::RemoveOnActionEvent, HeldHandler());
            capturable->CallDibs(this);
        }
    }
    // Tested again because the steps above can already have ended this capture through the held
    // actor's events.
    if (IsPerforming()) RaiseActionEvent(ActionStatus::Started);
}

void SingleCaptureActionPerformer::OnStartedAction() {
    ActionPerformerBase::OnStartedAction();
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnCaptureStarted();
        actor->NotifyOnActorCaptureStarted();
    }
}

// Whoever ends the held object's captured action (a cancel, or Finished raised for it by another
// party) ends the capture.
void SingleCaptureActionPerformer::HandleHeldActionEvent(const IActor::ActionEvent& actionEvent) {
    if (actionEvent.Status != ActionStatus::Finished) return;
    auto* held = dynamic_cast<IActionPerformer*>(HeldCapturable());
    // The held actor reports all its actions here, so only a Finished with the id of the held
    // performer's own action counts.
    if (!held || !held->ActionConfig() || actionEvent.ActionId != held->ActionConfig()->Id())
        return;
    // Without the cancelling test, an event arriving while this capture is being cancelled would
    // cancel it a second time.
    if (IsPerforming() && !IsCancelling()) CancelAction();
}

void SingleCaptureActionPerformer::OnFinishedAction() {
    ActionPerformerBase::OnFinishedAction();
    // Comes before the notifications, so their listeners find this capturer empty. The constraint
    // goes last: it is still readable in those listeners, but does not outlast the capture.
    Release();
    if (auto* actor = dynamic_cast<Actors::Actor*>(Actor())) {
        actor->NotifyOnCaptureEnded();
        actor->NotifyOnActorCaptureEnded();
    }
    Unconstrain();
}

// Lets go of the held object: its captured action is cancelled unless it is already ending.
void SingleCaptureActionPerformer::Release() {
    // The order matters. Unsubscribing first keeps the Finished caused by the cancel below from
    // coming back here, and clearing the fields before that cancel lets code it runs see nothing
    // held. The local pointer is taken first because the fields are then gone. A second call finds
    // nothing and does nothing.
    heldSubscription_.Reset();
    auto* held = dynamic_cast<IActionPerformer*>(HeldCapturable());
    _capturableActor = Actors::LiveActor(nullptr);
    _capturable = nullptr;
    _capturableLife.reset();
    if (held && held->IsPerforming() && !held->IsCancelling()) held->CancelAction();
}

void SingleCaptureActionPerformer::OnDestroy() {
    // Lets go even when no finish came first, and does so before the base class is torn down.
    Release();
    ActionPerformerBase::OnDestroy();
}

bool SingleCaptureActionPerformer::IsCapturing(const std::string& actorName) const {
    IActor* held = Captured();
    return held && held->Name() == actorName;
}

engine::Transform* SingleCaptureActionPerformer::GetTransformForActor(IActor* actor) {
    auto* onCaptured = actor ? actor->GetPerformer<OnCapturedActionPerformerBase>() : nullptr;
    // The switch overwrites the stored attach point and None leaves it alone: after a TwoHands
    // object, a None object is given the two-hands point too.
    if (onCaptured && _oneHandTransform && _twoHandsTransform) {
        switch (onCaptured->HoldPosition()) {
            case CapturedHoldPosition::TwoHands:
                UseTwoHands();
                break;
            case CapturedHoldPosition::OneHand:
                UseOneHand();
                break;
            case CapturedHoldPosition::None:
                break;
        }
    }
    if (!actor || !IsCapturing(actor->Name()))
        throw std::invalid_argument(
            "Cannot provide Transform for actor:" + (actor ? actor->Name() : std::string("null")) +
            " since we're not currently capturing it.");
    return _capturer._captureTransform.get();
}

// Taking the life now lets the constraint lapse when the capturable is destroyed. Passing null has
// the same effect as Unconstrain.
void SingleCaptureActionPerformer::ConstrainTo(ICapturable* capturable) {
    _capturableConstrain = capturable;
    _constrainLife = LifeOf(capturable);
}

void SingleCaptureActionPerformer::Unconstrain() {
    _capturableConstrain = nullptr;
    _constrainLife.reset();
}

ENGINE_REGISTER(SingleCapturer, void, "Game.Interaction.Performers.SingleCapturer",
                t.Field("_actorFilter", &SingleCapturer::_actorFilter);
                t.Field("_captureTransform", &SingleCapturer::_captureTransform))

ENGINE_REGISTER(SingleCaptureActionPerformer, ActionPerformerBase,
                "Game.Interaction.Performers.SingleCaptureActionPerformer",
                t.Field("_capturer", &SingleCaptureActionPerformer::_capturer);
                t.Field("_oneHandTransform", &SingleCaptureActionPerformer::_oneHandTransform);
                t.Field("_twoHandsTransform", &SingleCaptureActionPerformer::_twoHandsTransform);
                t.Field("_priority", &SingleCaptureActionPerformer::_priority);
                t.Interface<ICapturer>())

}  // namespace Game::Interaction::Performers

// The rocket pulley's wheel phase: a hero carries the wheel to the pole slot and takes it up to
// the pole; once the pole holds it, Quib and the party cheer and the rope comes.
#include <memory>

#include "activities/rocket/rocket_pulley_activity.h"
#include "core/util/g_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/performers/overlap_event_notifier.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Actors::Actions::Collections::ActionInfo;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using Levels::Characters::Movement::FreeMovementData;
using Levels::Characters::Movement::ICharacterMovementHandler;
using Levels::Characters::Performers::OverlapEventNotifier;
using MovementChanged = ICharacterMovementHandler::OnMovementChanged;
}  // namespace

// Clears what an earlier run left (routine, flags, drag lock), then hooks the wheel's action
// events and the heroes' movement and starts the wait for the pole. Handlers are removed before
// they are added, so a second start leaves one subscription, not two.
void RocketPulleyActivity::OnRocketDown_Start() {
    GDebug::LogInfo("OnRocketDown_Start");
    // A routine still polling from an earlier start would otherwise run beside the new one and
    // push the state machine on a second time.
    if (_waitForWheelRoutine.running()) StopCoroutine(_waitForWheelRoutine);
    _waitForWheelRoutine = {};
    if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(false);
    _wheelDestinationEventSubscribed = false;
    _isWheelAttached = false;
    _reachedWheelDestination = false;
    _waitForWheelRoutine = StartCoroutine(WaitUntilPoleCaptureWheel());
    SetRopeDraggableState(false);
    IActor* wheel = _wheelActor.get();
    SetDragPerformerLocked(wheel, false);
    if (wheel) {
        IActor::ActionEventDelegate handler(this,
                                            &RocketPulleyActivity::OnRocketDown_WheelOnActionEvent);
        wheel->RemoveOnActionEvent(handler);
        wheel->AddOnActionEvent(handler);
    }
    for (CharacterComponent* hero : Heroes()) {
        if (CharacterMovement* movement = hero->Movement()) {
            MovementChanged handler(this, &RocketPulleyActivity::RocketDown_OnMovementChanged);
            movement->RemoveOnMovementChangedEvent(handler);
            movement->AddOnMovementChangedEvent(handler);
        }
        if (IsCapturing(hero->Actor(), wheel)) {
            StartWheelPositionSignal();
            break;
        }
    }
    RegisterVorboOverrideTapBehavior();
    if (IsBeingCaptured(wheel)) OnRocketDown_GoToWheelDestination();
    if (_fsm->CurrentStateName() != State::OnRocketDown) _fsm->GoToState(State::OnRocketDown);
}

// Polls once a frame until the pole's actor is capturing the wheel, then closes the phase:
// signals, slot, holder and wheel handler are tidied up, the cheers start, and a second later the
// state machine moves to OnRopeEnter.
engine::Routine RocketPulleyActivity::WaitUntilPoleCaptureWheel() {
    OverlapEventNotifier* notifier = nullptr;
    if (_wheelActor && _wheelActor->TryGetComponentInChildren(notifier))
        notifier->SetOverrideConstraintCheck(true);
    for (;;) {
        // Both actors are read again on each pass because the wait spans many frames. It has no
        // time limit: it lasts until the pole holds the wheel or the routine is stopped.
        IActor* pole = _poleActor.get();
        IActor* wheel = _wheelActor.get();
        if (IsCapturing(pole, wheel)) break;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    // The work goes to Guard as a plain lambda with the waits outside it; a co_await in here would
    // make the lambda itself a coroutine instead of pausing this one.
    Guard([this] {
        OverlapEventNotifier* wheelNotifier = nullptr;
        if (_wheelActor && _wheelActor->TryGetComponentInChildren(wheelNotifier))
            wheelNotifier->SetOverrideConstraintCheck(false);
        StopAllSignals();
        // The new destination is the spot where the holder already stands, so it does not walk on.
        // The holder can be null here, as RocketDown_OnMovementChanged clears it when no party
        // leader carries the wheel.
        if (CharacterComponent* holder = _wheelHolder.get(); holder && holder->Movement())
            holder->Movement()->SetFreeDestination(
                FreeMovementData(holder->transform()->position(), true, 1, false));
        // Undoes the ConstrainTo from OnRocketDown_GoToWheelDestination, which tied the slot to
        // one hero.
        if (IActor* slot = _poleSlotActor.get())
            if (auto* capturer = slot->GetPerformer<ICapturer>()) capturer->Unconstrain();
        if (IActor* wheel = _wheelActor.get())
            wheel->RemoveOnActionEvent(IActor::ActionEventDelegate(
                this, &RocketPulleyActivity::OnRocketDown_WheelOnActionEvent));
        SetAffordance(_poleSlotActor.get(), _pulleyRocketConfig->SlotCaptureAffordance.get(),
                      false);
        SetOverlapCollider(_poleSlotActor.get(), false);
        _waitForWheelRoutine = {};
        // From here on ActorCheckWheelAction sends heroes to the rope instead of the wheel.
        _isWheelAttached = true;
        for (CharacterComponent* hero : Heroes())
            if (hero->Actor()) hero->Actor()->CancelAllActions();
        IActor* quib = _quibActor.get();
        if (_pulleyRocketConfig->AdultCelebrateShortSoundConfig && quib)
            _pulleyRocketConfig->AdultCelebrateShortSoundConfig->PlaySoundAtTransformAndForget(
                quib->Transform());
        PlayActorAnimation(quib, _pulleyRocketConfig->QuibCelebrateAnimationConfig.get(), 0, {});
        if (_characterParty)
            _characterParty->AllVorbosCelebrate(nullptr,
                                                Levels::Activities::CelebrationKind::Medium);
    });
    co_await engine::WaitForSeconds{1};
    GDebug::LogInfo("OnRocketDown_End");
    Guard([this] { _fsm->GoToState(State::OnRopeEnter); });
}

// Reacts only to the start of the wheel's capture action; its later statuses and other actions are
// ignored.
void RocketPulleyActivity::OnRocketDown_WheelOnActionEvent(const IActor::ActionEvent& event) {
    if (event.ActionId != ActionId(_pulleyRocketConfig->OnCaptureAction) ||
        event.Status != ActionStatus::Started)
        return;
    Guard([this] {
        OnRocketDown_GoToWheelDestination();
        // Once the destination is reached, OnRocketDown_ActorCatched has started the pole signal,
        // and restarting the wheel position signal would displace it.
        if (!_reachedWheelDestination && _fsm->CurrentStateName() == State::OnRocketDown) {
            StopAllSignals();
            StartWheelPositionSignal();
        }
    });
}

// Ties the slot to whichever hero holds the wheel, then listens for the slot's capture and
// activates it. The phase start, the capture event and ActorCheckWheelAction all call this, so it
// must bear repeated calls. Outside OnRocketDown it changes nothing; with no holder it only clears
// _wheelHolder.
void RocketPulleyActivity::OnRocketDown_GoToWheelDestination() {
    if (_fsm->CurrentStateName() != State::OnRocketDown) return;
    _wheelHolder = FirstHeroCapturing(_wheelActor.get());
    CharacterComponent* holder = _wheelHolder.get();
    if (!holder) return;
    IActor* slot = _poleSlotActor.get();
    if (auto* capturable = holder->Actor() ? holder->Actor()->GetPerformer<ICapturable>() : nullptr)
        if (auto* capturer = slot ? slot->GetPerformer<ICapturer>() : nullptr)
            capturer->ConstrainTo(capturable);
    MakeOtherVorboLookAt(holder->transform(), holder, false);
    if (!_wheelDestinationEventSubscribed && !_reachedWheelDestination && slot) {
        _wheelDestinationEventSubscribed = true;
        IActor::ActorDelegate handler(this, &RocketPulleyActivity::OnRocketDown_ActorCatched);
        slot->RemoveOnActorCaptureStarted(handler);
        slot->AddOnActorCaptureStarted(handler);
    }
    ActivatePoleSlotActor();
}

// Runs when the slot starts a capture, but checks the stored holder rather than the argument. If
// there is no holder, or its capturer is not full, the subscription stays so that a later capture
// can still count. Otherwise the wheel is drag-locked and the pole signal takes over.
void RocketPulleyActivity::OnRocketDown_ActorCatched(IActor*) {
    CharacterComponent* holder = _wheelHolder.get();
    auto* capturer =
        holder && holder->Actor() ? holder->Actor()->GetPerformer<ICapturer>() : nullptr;
    if (!capturer || !capturer->IsFull()) return;
    _wheelDestinationEventSubscribed = false;
    if (_poleSlotActor)
        _poleSlotActor->RemoveOnActorCaptureStarted(
            IActor::ActorDelegate(this, &RocketPulleyActivity::OnRocketDown_ActorCatched));
    SetDragPerformerLocked(_wheelActor.get(), true);
    StopAllSignals();
    StartPoleSignal();
    _reachedWheelDestination = true;
}

void RocketPulleyActivity::OnRocketDown_ManualWheelPerformAction() {
    IActor* wheel = _wheelActor.get();
    for (CharacterComponent* hero : Heroes()) {
        if (!IsCapturing(hero->Actor(), wheel)) continue;
        MakeOtherVorboLookAt(hero->transform(), hero, true);
        hero->Actor()->PerformAction(ActionId(_pulleyRocketConfig->OnTapAction),
                                     std::make_shared<ActionInfo>());
    }
}

// Works out the holder again, this time accepting only a party leader. The wheel's drag is locked
// when that hero starts moving and unlocked when it stops. If no leader holds the wheel,
// _wheelHolder ends up null and the lock stays as it was.
void RocketPulleyActivity::RocketDown_OnMovementChanged(bool moving) {
    _wheelHolder = nullptr;
    IActor* wheel = _wheelActor.get();
    for (CharacterComponent* hero : Heroes())
        if (IsCapturing(hero->Actor(), wheel) && _characterParty &&
            _characterParty->IsPartyLeader(hero->Name())) {
            _wheelHolder = hero;
            break;
        }
    if (_wheelHolder) SetDragPerformerLocked(wheel, moving);
}

// Callers order the walk before calling this, so a std::exception from the notifier loses the
// report but not the walk.
void RocketPulleyActivity::TellOverlapNotifier(IActor* target, IActor* hero) {
    OverlapEventNotifier* notifier = nullptr;
    if (!target || !hero || !target->TryGetComponentInChildren(notifier)) return;
    try {
        notifier->VorboTapped(hero->Name());
    } catch (const std::exception&) {
        // The hero still walks; the pick-up is the scene's.
    }
}

// Returns true when the wheel is in a hero's hands and the carry was dealt with, false when a hero
// was merely sent to fetch something or nothing applied. For example, an empty-handed hero walks
// to the wheel and gets false; asked again with the wheel in hand, it walks to the slot and gets
// true.
bool RocketPulleyActivity::ActorCheckWheelAction(IActor* actor) {
    if (!actor) return false;
    IActor* wheel = _wheelActor.get();
    // The pole can capture the wheel, so having a capturer does not prove an actor is a hero. The
    // name check keeps pole, rocket and wheel from being sent off to fetch things.
    const bool isScenery = IsNamed(actor, _poleActor.get()) || IsNamed(actor, _rocketActor.get()) ||
                           IsNamed(actor, wheel);
    auto* capturer = actor->GetPerformer<ICapturer>();
    if (!_isWheelAttached) {
        if (capturer && wheel && capturer->IsCapturing(wheel->Name())) {
            if (_reachedWheelDestination) return true;
            if (_poleSlotActor)
                ActorGoToPosition(actor, _poleSlotActor->Transform()->position(), 1);
            OnRocketDown_GoToWheelDestination();
            return true;
        }
        if (capturer && !isScenery) {
            if (_wheelTransform) ActorGoToPosition(actor, _wheelTransform->position(), 1);
            TellOverlapNotifier(wheel, actor);
            return false;
        }
        // The pole matters only while a hero holds the wheel: before the slot is reached it sets
        // up the carry, afterwards it makes the holder perform the tap action.
        if (IsNamed(actor, _poleActor.get())) {
            if (!FirstHeroCapturing(wheel)) return false;
            if (_reachedWheelDestination)
                OnRocketDown_ManualWheelPerformAction();
            else
                OnRocketDown_GoToWheelDestination();
            return true;
        }
        return false;
    }
    if (_reachedRopeDestination) return false;
    if (!isScenery) {
        if (_ropeTransform) ActorGoToPosition(actor, _ropeTransform->position(), 1);
        TellOverlapNotifier(_ropeActor.get(), actor);
    }
    return false;
}

void RocketPulleyActivity::OnRocketDown_Deactivate() {
    StopAllSignals();
    // Tested before the flag is cleared below; in the other order the slot would keep this handler
    // after the phase is gone.
    if (_wheelDestinationEventSubscribed && _poleSlotActor)
        _poleSlotActor->RemoveOnActorCaptureStarted(
            IActor::ActorDelegate(this, &RocketPulleyActivity::OnRocketDown_ActorCatched));
    if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(false);
    _wheelDestinationEventSubscribed = false;
    _isWheelAttached = false;
    _reachedWheelDestination = false;
    // A routine still polling could otherwise start the cheers and go to OnRopeEnter after the
    // phase was left.
    if (_waitForWheelRoutine.running()) StopCoroutine(_waitForWheelRoutine);
    _waitForWheelRoutine = {};
    if (IActor* wheel = _wheelActor.get()) {
        wheel->RemoveOnActionEvent(IActor::ActionEventDelegate(
            this, &RocketPulleyActivity::OnRocketDown_WheelOnActionEvent));
        SetDragPerformerLocked(wheel, false);
    }
    SetAffordance(_poleSlotActor.get(), _pulleyRocketConfig->SlotCaptureAffordance.get(), false);
    SetOverlapCollider(_poleSlotActor.get(), false);
    for (CharacterComponent* hero : Heroes()) {
        if (hero->Actor()) hero->Actor()->CancelAllActions();
        if (hero->Movement())
            hero->Movement()->RemoveOnMovementChangedEvent(
                MovementChanged(this, &RocketPulleyActivity::RocketDown_OnMovementChanged));
    }
    if (_vorboModellerUI) _vorboModellerUI->HideButton();
}

}  // namespace Tamblin::Activities::Rocket

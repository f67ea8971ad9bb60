/*
 * Takes a held hero away from his holder and on to the pole. Activate locks his actions and
 * cancels the holder; the finished hold arrives in HandleHeroActionEvent, which starts either a
 * throw or a flight. A flight goes on through HandleReachedPole and HandleGroundedChanged, each
 * step listening for the next event, while the throw is a timed routine that finishes by itself. A
 * step that cannot go on ends in GiveUp, which drops the listeners, unlocks the hero and still
 * reports the addon as finished.
 */
#include "activities/rocket/character_interact_with_pole_addon.h"

#include "activities/rocket/pole_addon_endowments.h"
#include "activities/rocket/pole_sequence_steps.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_physics.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/performers/simple_on_captured_action_performer.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"

namespace Tamblin::Activities::Rocket {

namespace Movement = ::Tamblin::Levels::Characters::Movement;
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::ActionPerformerAddonBase;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using ::Game::Interaction::Performers::SimpleOnCapturedActionPerformer;

// A missing config gives an empty id, so callers may pass unset references without a check.
std::string CharacterInteractWithPoleAddon::IdOf(const ActionConfig* config) const {
    return config ? config->Id() : std::string();
}

// The base is initialised whatever the type of the config. With a config of another type the error
// is logged and the fields below keep their values.
void CharacterInteractWithPoleAddon::Init(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) {
    ActionPerformerAddonBase::Init(config);
    auto* own = dynamic_cast<CharacterInteractWithPoleAddonEndowment*>(config);
    if (!own) {
        GDebug::LogError("Expected: CharacterInteractWithPoleAddonEndowment. Got: " +
                             (config ? config->GetType().name : std::string("null")),
                         this);
        return;
    }
    _onTapAction = own->OnTapAction;
    _flyToAction = own->FlyToAction;
    _goToAction = own->GoToAction;
    _onDraggedAction = own->OnDraggedAction;
    _captureAction = own->CaptureAction;
    _onCapturedAction = own->OnCapturedAction;
    _airCarryAnimationParameter = own->AirCarryAnimationParameter;
    _poleActorReference = own->PoleActorReference;
}

// Only tests that the action names the pole; the actor found is looked up again in Activate.
bool CharacterInteractWithPoleAddon::CanActivate(const ActionInfoPtr& actionInfo) {
    IActor* pole = nullptr;
    return actionInfo && actionInfo->TryGetActorByName(_poleActorReference.Name, pole);
}

void CharacterInteractWithPoleAddon::Activate(const ActionInfoPtr& actionInfo) {
    if (_isActive) return;
    ActionPerformerAddonBase::Activate(actionInfo);
    // What an earlier sequence still waits for (a throw's later landing) belongs to it.
    StopListening();
    // Set before the checks below, because Finish reports only a running sequence, and an early
    // GiveUp has to raise the finished event too.
    _isRunning = true;
    IActor* pole = nullptr;
    // A missing pole is logged but does not stop the sequence here. The throw checks for it later
    // and gives up then.
    if (!actionInfo || !actionInfo->TryGetActorByName(_poleActorReference.Name, pole)) {
        GDebug::LogError("Unable to retrieve IActor: " + _poleActorReference.Name, this);
        pole = nullptr;
    }
    _poleActor = ::Game::Interaction::Actors::LiveActor(pole);
    if (!_actor) return GiveUp("no hero");
    // The hero's capturable side knows who holds him. That holder must also be an action
    // performer, since cancelling its action is what frees the hero.
    auto* capturable = _actor->GetPerformer<ICapturable>();
    ICapturer* holder = capturable ? capturable->Capturer() : nullptr;
    auto* holderPerformer =
        dynamic_cast<::Game::Interaction::Performers::IActionPerformer*>(holder);
    if (!holderPerformer) return GiveUp("nothing holds the hero");
    // Subscribed before the cancel, because the finished event may arrive during that very call.
    ListenToHero(true);
    // Locked before the holder lets go: its release may run the whole next step in this call.
    SetHeroActionsLocked(true);
    holderPerformer->CancelAction();
}

// Does not stop the sequence: listeners and a running throw live on until they end, the next
// Activate clears them or the addon is destroyed.
void CharacterInteractWithPoleAddon::Deactivate() {
    ActionPerformerAddonBase::Deactivate();
}

// Reacts only when the hero's being held has finished; other actions and other statuses pass by.
void CharacterInteractWithPoleAddon::HandleHeroActionEvent(const IActor::ActionEvent& actionEvent) {
    if (actionEvent.Status != ActionStatus::Finished ||
        actionEvent.ActionId != IdOf(_onCapturedAction.get()))
        return;
    // Dropped at once, so one activation handles one release.
    ListenToHero(false);
    // The pole may capture from now on. HandleGroundedChanged locks this action again at the
    // landing.
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(_poleActor.Get(),
                                                                IdOf(_captureAction.get()), false);
    PoleSequenceSteps::NotifyRocketPulley(_activitySwitch, _actor);
    // This one hero throws what he holds up to the pole; the others fly there themselves. The
    // handle is kept so that StopListening can stop the routine.
    if (_actor && _actor->Name() == ::Tamblin::Levels::Characters::Consts::VorboPibbo)
        _throw = StartCoroutine(ThrowRoutine());
    else
        FlyToPole();
}

// Listens before the flight starts, so that an arrival reported during TryFly is not missed. If
// the flight is refused, GiveUp removes the listener again.
void CharacterInteractWithPoleAddon::FlyToPole() {
    ListenToArrival(true);
    if (!PoleSequenceSteps::TryFly(_level, _levelInteractionSystem, _actor,
                                   IdOf(_flyToAction.get()), {_poleActorReference}))
        GiveUp("the flight to the pole cannot start");
}

// Reached by the arrival event and also called directly by the throw. The hero lets go of what he
// holds, and his capture action stays locked so that he cannot take it back at once.
void CharacterInteractWithPoleAddon::HandleReachedPole() {
    ListenToArrival(false);
    InteractionFrameworkSilentExtensions::CancelActionSilent(_actor, IdOf(_captureAction.get()));
    SetHeroCaptureLocked(true);
    ListenToLanding(true);
}

// Leaving the ground also raises this event and is ignored; only a landing counts. After a flight
// this ends the sequence. After a throw the sequence is already finished, so the unlocking and
// Finish do nothing, but the pole is still locked and the animator parameter still set to 0.
void CharacterInteractWithPoleAddon::HandleGroundedChanged(bool isGrounded) {
    if (!isGrounded) return;
    ListenToLanding(false);
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(_poleActor.Get(),
                                                                IdOf(_captureAction.get()), true);
    SetHeroCaptureLocked(false);
    if (_actorAnimation && _airCarryAnimationParameter)
        _actorAnimation->SetAnimatorParameter(*_airCarryAnimationParameter, 0.0f);
    SetHeroActionsLocked(false);
    Finish();
}

// Needs a hero, which the caller has checked. It winds up, lets go, moves the wheel to the pole's
// top and then finishes without waiting for a landing.
engine::Routine CharacterInteractWithPoleAddon::ThrowRoutine() {
    IActor* pole = _poleActor.Get();
    auto* heroCapturer = _actor->GetPerformer<ICapturer>();
    ::Game::Interaction::Actors::LiveActor wheel(heroCapturer ? heroCapturer->Captured() : nullptr);
    if (!pole || !wheel.Get()) {
        GiveUp(pole ? "the hero holds no wheel" : "there is no pole to throw to");
        co_return;
    }
    // Computed before the wind-up, so the target stays fixed even if the pole moves during the
    // waits.
    const engine::Vector3 poleTop = pole->Transform()->position() + kPoleTopOffset;
    if (_character && _character->Animation())
        _character->Animation()->Trigger(
            ::Tamblin::Levels::Characters::AnimationConsts::PibboThrowUpward);
    co_await engine::WaitForSeconds{kThrowWindUpSeconds};
    // From here the routine ends itself; nobody stops it from inside.
    _throw = {};

    // The wheel is fetched again because it may have gone during the wait.
    IActor* thrown = wheel.Get();
    auto* body = thrown ? thrown->GetComponent<engine::Rigidbody>() : nullptr;
    auto* held =
        thrown ? dynamic_cast<SimpleOnCapturedActionPerformer*>(thrown->GetPerformer<ICapturable>())
               : nullptr;
    if (!held || !body) {
        GiveUp(held ? "the wheel has no rigid body" : "the wheel is no simple held object");
        co_return;
    }
    // The hero releases the wheel before his capture is locked, and the lock keeps him from
    // catching it again in flight.
    InteractionFrameworkSilentExtensions::CancelActionSilent(_actor, IdOf(_captureAction.get()));
    SetHeroCaptureLocked(true);
    // Kept in members, not only in the routine, so that StopListening can give the wheel back its
    // colliders and its hold if the sequence is broken off in mid-flight.
    _thrownWheel = wheel;
    _thrownWheelColliders = held->GetCollidersProvider();
    if (_thrownWheelColliders) _thrownWheelColliders->DeactivateAll();
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(
        thrown, IdOf(_onCapturedAction.get()), true);
    // Older tweens on the body would pull against the throw.
    engine::Tween::KillTweens(body);
    engine::TweenMove(body, poleTop, kThrowSeconds)->SetEase(engine::Ease::OutQuad);
    // The wait is as long as the tween, so the wheel is released as it gets to the pole's top.
    co_await engine::WaitForSeconds{kThrowSeconds};
    _throw = {};

    // The wheel can be held again from here, while the pole's capture action is still unlocked;
    // the later landing locks it.
    ReleaseThrownWheel();
    HandleReachedPole();
    // HandleReachedPole has just left the capture locked for a landing. The thrower does not wait
    // for one, so the lock is lifted straight away.
    SetHeroCaptureLocked(false);
    SetHeroActionsLocked(false);
    Finish();
}

// May be called at any time: without a thrown wheel it returns, and clearing both members makes a
// second call do nothing.
void CharacterInteractWithPoleAddon::ReleaseThrownWheel() {
    IActor* wheel = _thrownWheel.Get();
    if (!wheel) return;
    if (_thrownWheelColliders) _thrownWheelColliders->ActivateAll();
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(
        wheel, IdOf(_onCapturedAction.get()), false);
    _thrownWheel = ::Game::Interaction::Actors::LiveActor(nullptr);
    _thrownWheelColliders = nullptr;
}

// Raises the finished event at most once per activation. The flag is cleared first, so a listener
// that activates the addon again does not have its new run switched off.
void CharacterInteractWithPoleAddon::Finish() {
    if (!_isRunning) return;
    _isRunning = false;
    RaiseAddonFinished();
}

// The common way out for every step that fails, however far the sequence got. The listeners go
// first, so that no late event can continue a sequence that has been given up.
void CharacterInteractWithPoleAddon::GiveUp(const std::string& why) {
    GDebug::LogWarning("[CharacterInteractWithPoleAddon] The pole sequence of " +
                           (_actor ? _actor->Name() : std::string("?")) + " cannot go on: " + why,
                       this);
    StopListening();
    SetHeroCaptureLocked(false);
    SetHeroActionsLocked(false);
    Finish();
}

// Ends all waiting and restores a wheel in flight. The hero's locks are left alone; GiveUp and
// OnDestroy lift them right afterwards.
void CharacterInteractWithPoleAddon::StopListening() {
    ListenToHero(false);
    ListenToArrival(false);
    ListenToLanding(false);
    if (_throw.running()) StopCoroutine(_throw);
    _throw = {};
    ReleaseThrownWheel();
}

// The subscription itself tells whether the addon is listening, so repeated calls neither
// subscribe twice nor fail when there is nothing to remove.
void CharacterInteractWithPoleAddon::ListenToHero(bool on) {
    if (!_actor || on == static_cast<bool>(heroSubscription_)) return;
    if (!on) {
        heroSubscription_.Reset();
        return;
    }
    heroSubscription_ = engine::Subscribe(
        _actor, &IActor::AddOnActionEvent, &IActor::RemoveOnActionEvent,
        IActor::ActionEventDelegate(this, &CharacterInteractWithPoleAddon::HandleHeroActionEvent));
}

void CharacterInteractWithPoleAddon::ListenToArrival(bool on) {
    if (!_characterMovement || on == static_cast<bool>(arrivalSubscription_)) return;
    // Assigning an empty subscription drops the one held before.
    arrivalSubscription_ = on ? _characterMovement->SubscribeOnDestinationReached(
                                    {this, &CharacterInteractWithPoleAddon::HandleReachedPole})
                              : engine::Subscription();
}

void CharacterInteractWithPoleAddon::ListenToLanding(bool on) {
    if (!_groundCheck || on == static_cast<bool>(landingSubscription_)) return;
    if (!on) {
        landingSubscription_.Reset();
        return;
    }
    landingSubscription_ =
        engine::Subscribe(_groundCheck, &Movement::GroundCheckComponent::AddOnGroundedChangedEvent,
                          &Movement::GroundCheckComponent::RemoveOnGroundedChangedEvent,
                          Movement::GroundCheckComponent::OnGroundedChanged(
                              this, &CharacterInteractWithPoleAddon::HandleGroundedChanged));
}

// The flag holds the state last set here, so a repeated lock or unlock is skipped, and the ways
// out can unlock without knowing which steps ran.
void CharacterInteractWithPoleAddon::SetHeroActionsLocked(bool locked) {
    if (locked == _heroActionsLocked) return;
    _heroActionsLocked = locked;
    for (auto* action : {_onTapAction.get(), _goToAction.get(), _onDraggedAction.get()})
        InteractionFrameworkSilentExtensions::SetActionLockedSilent(_actor, IdOf(action), locked);
}

// Kept apart from the other three actions because it covers a shorter stretch: in a flight it is
// locked at the pole and freed at the landing, while the others are locked from Activate on.
void CharacterInteractWithPoleAddon::SetHeroCaptureLocked(bool locked) {
    if (locked == _heroCaptureLocked) return;
    _heroCaptureLocked = locked;
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(_actor, IdOf(_captureAction.get()),
                                                                locked);
}

// Without this, a hero whose addon goes in mid-sequence would be left with locked actions. It runs
// before the base clean-up.
void CharacterInteractWithPoleAddon::OnDestroy() {
    StopListening();
    SetHeroCaptureLocked(false);
    SetHeroActionsLocked(false);
    ActionPerformerAddonBase::OnDestroy();
}

using PoleAddon = CharacterInteractWithPoleAddon;
// The injected members are optional, so each of them may be null. The fields listed after them are
// the ones Init copies from the endowment.
ENGINE_REGISTER(CharacterInteractWithPoleAddon,
                ::Game::Interaction::Performers::ActionPerformerAddonBase,
                "Tamblin.Activities.Rocket.CharacterInteractWithPoleAddon",
                t.InjectOptional("_level", &PoleAddon::_level);
                t.InjectOptional("_levelInteractionSystem", &PoleAddon::_levelInteractionSystem);
                t.InjectOptional("_activitySwitch", &PoleAddon::_activitySwitch);
                t.InjectOptional("_actor", &PoleAddon::_actor);
                t.InjectOptional("_character", &PoleAddon::_character);
                t.InjectOptional("_characterMovement", &PoleAddon::_characterMovement);
                t.InjectOptional("_groundCheck", &PoleAddon::_groundCheck);
                t.InjectOptional("_actorAnimation", &PoleAddon::_actorAnimation);
                t.Field("_onTapAction", &PoleAddon::_onTapAction);
                t.Field("_flyToAction", &PoleAddon::_flyToAction);
                t.Field("_goToAction", &PoleAddon::_goToAction);
                t.Field("_onDraggedAction", &PoleAddon::_onDraggedAction);
                t.Field("_captureAction", &PoleAddon::_captureAction);
                t.Field("_onCapturedAction", &PoleAddon::_onCapturedAction);
                t.Field("_airCarryAnimationParameter", &PoleAddon::_airCarryAnimationParameter);
                t.Field("_poleActorReference", &PoleAddon::_poleActorReference))

ENDOWMENT_PERFORMER_ADDON_ROW(CharacterInteractWithPoleAddonEndowment,
                              ::Game::Interaction::Performers::IInteractor,
                              CharacterInteractWithPoleAddon)
}  // namespace Tamblin::Activities::Rocket

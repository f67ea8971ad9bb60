/*
 * Runs one hero's pole sequence as a chain of callbacks. Activate tells the rocket pulley
 * activity, locks the tap action and starts the celebration animation, whose callbacks lead to
 * EndCelebration. That step frees the hero, locks capture, subscribes to the movement's arrival
 * event and requests the flight, and HandleArrival then unlocks both actions and finishes. GiveUp
 * is the other way out, taken when the animation or the flight is not available. The flags
 * _isRunning, _isCelebrating, _tapLocked and _captureLocked make repeated or late calls harmless,
 * so each step tests its flag before acting.
 */
#include "activities/rocket/pibbo_interact_with_pole_addon.h"

#include "activities/rocket/pole_addon_endowments.h"
#include "activities/rocket/pole_sequence_steps.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actions/collections/action_info.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/endowments/endowment_rows.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_activity_switch_system.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::Rocket {

using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::ActionPerformerAddonBase;
using AnimEventKind = ::Game::Interaction::Actors::Animation::AnimEventConfig::AnimEventKind;

// A null config gives an empty id instead of a null dereference, so callers may pass an unset
// reference's pointer.
std::string PibboInteractWithPoleAddon::IdOf(const ActionConfig* config) const {
    return config ? config->Id() : std::string();
}

void PibboInteractWithPoleAddon::Init(
    ::Game::Interaction::Endowments::ActionPerformerAddonEndowment* config) {
    ActionPerformerAddonBase::Init(config);
    // The cast gives null both for a null config and for another endowment type. Either way the
    // error names what came, for example "Got: null", and the fields below keep their defaults.
    auto* own = dynamic_cast<PibboInteractWithPoleAddonEndowment*>(config);
    if (!own) {
        GDebug::LogError("Expected: PibboInteractWithPoleAddonEndowment. Got: " +
                             (config ? config->GetType().name : std::string("null")),
                         this);
        return;
    }
    _onTapAction = own->OnTapAction;
    _flyToAction = own->FlyToAction;
    _captureAction = own->CaptureAction;
    _celebrateAnimation = own->CelebrateAnimation;
    // These two references form the flight's context in EndCelebration; the target's Name also
    // serves the lookup in Activate.
    _pibboReference = own->PibboReference;
    _targetPositionReference = own->TargetPositionReference;
    _wheelActorName = own->WheelActorName;
    _poleActorName = own->PoleActorName;
    _wheelAffordanceToActivate = own->WheelAffordanceToActivate;
}

bool PibboInteractWithPoleAddon::CanActivate(const ActionInfoPtr& actionInfo) {
    // Only an output slot for the lookup: the result says whether the pole was found, and the
    // pointer is dropped.
    IActor* pole = nullptr;
    return actionInfo && actionInfo->TryGetActorByName(_poleActorName, pole);
}

void PibboInteractWithPoleAddon::Activate(const ActionInfoPtr& actionInfo) {
    if (_isActive) return;
    ActionPerformerAddonBase::Activate(actionInfo);
    // Drops a subscription left by an earlier run, so an old arrival cannot end the new sequence.
    ListenToArrival(false);
    _isRunning = true;
    _isCelebrating = false;
    PoleSequenceSteps::NotifyRocketPulley(_activitySwitch, _actor);
    // A failed lookup is logged and gives null, but does not stop the sequence; the wheel is
    // tested again on arrival.
    _wheelActor = ::Game::Interaction::Actors::LiveActor(
        PoleSequenceSteps::RetrieveActor(_level, _wheelActorName, this));
    _targetPositionActor = ::Game::Interaction::Actors::LiveActor(
        PoleSequenceSteps::RetrieveActor(_level, _targetPositionReference.Name, this));
    // Locked before the check below, because GiveUp undoes the lock on its way out.
    SetTapLocked(true);
    if (!_actorAnimation || !_celebrateAnimation) return GiveUp("no celebration to play");
    _isCelebrating = true;
    // The callbacks hold their own copy of this token, since they may run after the add-on is
    // gone. They must test life->object before they touch a member.
    auto life = this->life();
    _actorAnimation->TryStartAnim(
        _celebrateAnimation->Id, 0.0f,
        [this, life](AnimEventKind kind) {
            if (life->object && kind == AnimEventKind::Exit) EndCelebration();
        },
        [this, life] {
            if (life->object) EndCelebration();
        });
}

void PibboInteractWithPoleAddon::Deactivate() {
    ActionPerformerAddonBase::Deactivate();
}

void PibboInteractWithPoleAddon::EndCelebration() {
    // Both animation callbacks can arrive for one celebration. The first clears the flag and the
    // second returns here, so the flight is requested once.
    if (!_isCelebrating) return;
    _isCelebrating = false;
    InteractionFrameworkSilentExtensions::CancelActionSilent(_actor, IdOf(_captureAction.get()));
    // The capturable role is cast across to the performer interface that has CancelAction. Without
    // an actor or such a performer the pointer is null and the step is skipped.
    if (auto* held = dynamic_cast<::Game::Interaction::Performers::IActionPerformer*>(
            _actor ? _actor->GetPerformer<::Game::Interaction::Performers::ICapturable>()
                   : nullptr))
        held->CancelAction();
    SetCaptureLocked(true);
    // Subscribes before the flight is requested, so an arrival raised during the request is not
    // missed. If the flight cannot start, GiveUp removes the subscription.
    ListenToArrival(true);
    if (!PoleSequenceSteps::TryFly(_level, _levelInteractionSystem, _actor,
                                   IdOf(_flyToAction.get()),
                                   {_pibboReference, _targetPositionReference}))
        GiveUp("the flight cannot start");
}

void PibboInteractWithPoleAddon::HandleArrival() {
    // Comes first, so that later destinations the hero reaches do not run this step again.
    ListenToArrival(false);
    SetCaptureLocked(false);
    SetTapLocked(false);
    if (IActor* wheel = _wheelActor.Get(); wheel && _wheelAffordanceToActivate)
        wheel->SetAffordanceState(_wheelAffordanceToActivate->Id(), true);
    // Reported last, so whoever handles the finish finds both actions unlocked and the wheel's
    // affordance already switched.
    Finish();
}

void PibboInteractWithPoleAddon::Finish() {
    if (!_isRunning) return;
    // Cleared before the report: a handler that leads back here returns at the test above, which
    // keeps it to one report per run.
    _isRunning = false;
    RaiseAddonFinished();
}

void PibboInteractWithPoleAddon::GiveUp(const std::string& why) {
    GDebug::LogWarning("[PibboInteractWithPoleAddon] The pole sequence of " +
                           (_actor ? _actor->Name() : std::string("?")) + " cannot go on: " + why,
                       this);
    // Turns a late animation callback into a no-op. The unlocks below suit any stage: if capture
    // was never locked, its setter returns at once.
    _isCelebrating = false;
    ListenToArrival(false);
    SetCaptureLocked(false);
    SetTapLocked(false);
    Finish();
}

void PibboInteractWithPoleAddon::ListenToArrival(bool on) {
    // Does nothing when the wanted state is already there: asking to listen while subscribed would
    // otherwise replace the subscription.
    if (!_characterMovement || on == static_cast<bool>(arrivalSubscription_)) return;
    arrivalSubscription_ = on ? _characterMovement->SubscribeOnDestinationReached(
                                    {this, &PibboInteractWithPoleAddon::HandleArrival})
                              : engine::Subscription();
}

void PibboInteractWithPoleAddon::SetTapLocked(bool locked) {
    // The flag records this add-on's own lock, so an unlock without an earlier lock never reaches
    // the action.
    if (locked == _tapLocked) return;
    _tapLocked = locked;
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(_actor, IdOf(_onTapAction.get()),
                                                                locked);
}

void PibboInteractWithPoleAddon::SetCaptureLocked(bool locked) {
    if (locked == _captureLocked) return;
    _captureLocked = locked;
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(_actor, IdOf(_captureAction.get()),
                                                                locked);
}

void PibboInteractWithPoleAddon::OnDestroy() {
    // Cleared first so that no callback restarts the flow during teardown. Finish is not called,
    // so removal raises no finished report.
    _isCelebrating = false;
    ListenToArrival(false);
    SetCaptureLocked(false);
    SetTapLocked(false);
    ActionPerformerAddonBase::OnDestroy();
}

using PibboAddon = PibboInteractWithPoleAddon;
// The optional injections may leave a pointer at its null default, which is why the steps test
// _actorAnimation and _characterMovement before use.
ENGINE_REGISTER(PibboInteractWithPoleAddon,
                ::Game::Interaction::Performers::ActionPerformerAddonBase,
                "Tamblin.Activities.Rocket.PibboInteractWithPoleAddon",
                t.InjectOptional("_level", &PibboAddon::_level);
                t.InjectOptional("_actor", &PibboAddon::_actor);
                t.InjectOptional("_activitySwitch", &PibboAddon::_activitySwitch);
                t.InjectOptional("_levelInteractionSystem", &PibboAddon::_levelInteractionSystem);
                t.InjectOptional("_characterMovement", &PibboAddon::_characterMovement);
                t.InjectOptional("_actorAnimation", &PibboAddon::_actorAnimation);
                t.Field("_onTapAction", &PibboAddon::_onTapAction);
                t.Field("_flyToAction", &PibboAddon::_flyToAction);
                t.Field("_captureAction", &PibboAddon::_captureAction);
                t.Field("_celebrateAnimation", &PibboAddon::_celebrateAnimation);
                t.Field("_pibboReference", &PibboAddon::_pibboReference);
                t.Field("_targetPositionReference", &PibboAddon::_targetPositionReference);
                t.Field("_wheelActorName", &PibboAddon::_wheelActorName);
                t.Field("_poleActorName", &PibboAddon::_poleActorName);
                t.Field("_wheelAffordanceToActivate", &PibboAddon::_wheelAffordanceToActivate))

ENDOWMENT_PERFORMER_ADDON_ROW(PibboInteractWithPoleAddonEndowment,
                              ::Game::Interaction::Performers::IInteractor,
                              PibboInteractWithPoleAddon)
}  // namespace Tamblin::Activities::Rocket

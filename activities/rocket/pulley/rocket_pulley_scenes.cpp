// The rocket pulley's states that play without the child: the first walk, the cow knocking the
// rocket down, the drone's button, the celebration when the rocket is back up and the way to the
// next cycle.
#include <exception>

#include "activities/rocket/rocket_pulley_activity.h"
#include "core/util/g_debug.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/i_actor.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/i_actor_anchors.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket {

namespace {
using ::Core::Util::GDebug::GDebug;
using Levels::Characters::Movement::ICharacterMovementHandler;
using MovementChanged = ICharacterMovementHandler::OnMovementChanged;
using DestinationReached = ICharacterMovementHandler::OnDestinationReached;

// On the first round the greeting comes after 0.2 s and the cow sets off 0.3 s later, half a
// second in all. Later rounds skip the greeting and wait 1.5 s.
constexpr float kGreetDelay = 0.2f;
constexpr float kFirstCowDelay = 0.3f;
constexpr float kCowDelay = 1.5f;
constexpr float kWalkSpeed = 2;
constexpr float kWalkTimeout = 6;
// Distance along z that the heroes step back from where they stand: a hero at z -2 goes to z -5.
constexpr float kCelebrationStepBack = 3;
}  // namespace

// --- Initialization
// --------------------------------------------------------------------------------

void RocketPulleyActivity::Initialization_Start() {
    if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(false);
    InitializeFirstPositions().Forget();
}

engine::Task<> RocketPulleyActivity::InitializeFirstPositions() {
    // Lets the code after the wait notice that the activity was destroyed while the heroes were
    // walking.
    engine::Ref<RocketPulleyActivity> self(this);
    LockInteraction();
    // The opening walk belongs to the first playthrough; otherwise the state machine moves on at
    // once.
    if (_firstPlaythrough && _characterParty) {
        std::vector<engine::Vector3> positions;
        if (_vorboStartAnchors) positions = _vorboStartAnchors->GetPositionsFromAnchors();
        try {
            // A cancelled walk is treated like a finished one: the exception ends here, and the
            // unlock and the change to RocketUp still follow if the activity exists.
            co_await _characterParty->GoToPositionsWithTimeoutAsync(
                std::move(positions), ActivableCancelToken(), kWalkSpeed, kWalkTimeout, true);
        } catch (const engine::OperationCanceledException&) {
        }
        if (!self) co_return;
    }
    UnlockInteraction();
    if (_fsm) _fsm->GoToState(State::RocketUp);
}

// --- RocketUp: the cow knocks the rocket down
// --------------------------------------------------------

void RocketPulleyActivity::RocketUp_Start() {
    DeactivateAll();
    ActivateAll();
    GDebug::LogInfo("RocketUp_Start");
    // RocketExit_Start leads back here, so each cycle has to begin with clean flags. A count left
    // at 3, for example, would send the next RopeInteraction_PullSetup into its default branch and
    // no pull would start.
    _isWheelAttached = false;
    _isRopeAttached = false;
    _slotsFilledCount = 0;
    SetRopeDraggableState(false);
    _wheelDestinationEventSubscribed = false;
    _ropeDestinationEventSubscribed = false;
    if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(false);
    // A start routine still waiting from an earlier entry would send the cow off a second time.
    if (_startRoutine.running()) StopCoroutine(_startRoutine);
    _startRoutine = StartCoroutine(RocketUp_StartRoutine());
    UnregisterVorboOverrideTapBehavior();
}

engine::Routine RocketPulleyActivity::RocketUp_StartRoutine() {
    if (_isFirstStartReward) {
        co_await engine::WaitForSeconds{kGreetDelay};
        VorbosGreetQuib();
    }
    co_await engine::WaitForSeconds{_isFirstStartReward ? kFirstCowDelay : kCowDelay};
    Guard([this] {
        IActor* cow = _cowActor.get();
        CharacterMovement* movement = RequireMovement(cow);
        // Has to happen before the stored movement is replaced, as the old handlers are removed
        // through it.
        UnsubscribeCowMovement();
        _knockingActorCharacterMovement = movement;
        // A halt short of the anchor counts as well as an arrival, so a cow that is held up on the
        // way still sets off the fall.
        movement->AddOnMovementChangedEvent(
            MovementChanged(this, &RocketPulleyActivity::RocketUp_OnMovementChanged));
        movement->AddOnDestinationReachedEvent(
            DestinationReached(this, &RocketPulleyActivity::RocketUp_OnDestinationReached));
        IActorAnchors* anchors = RequireAnchors(cow);
        if (_pulleyRocketConfig->CowMooSoundConfig)
            _pulleyRocketConfig->CowMooSoundConfig->PlaySoundFollowAndForget(cow->Transform());
        engine::Transform* hit = anchors->GetNamedAnchorTransform(_hitAnchorName);
        ActorGoToPosition(cow, hit->position(), 1);
    });
    // An empty handle tells RocketUp_Start and RocketUp_Deactivate that there is nothing left to
    // stop.
    _startRoutine = {};
}

void RocketPulleyActivity::VorbosGreetQuib() {
    IActor* quib = _quibActor.get();
    if (!quib) return;
    // The heroes wave at Quib, while the character found among Quib's children waves at the
    // rocket. WaveAndDrop uses the same greeting when the rope arrives.
    for (CharacterComponent* hero : Heroes())
        if (hero->Animation()) hero->Animation()->WaveAt(quib->Transform());
    CharacterComponent* driver = nullptr;
    if (quib->TryGetComponentInChildren(driver) && driver->Animation() && _rocketActor)
        driver->Animation()->WaveAt(_rocketActor->Transform());
}

void RocketPulleyActivity::UnsubscribeCowMovement() {
    if (CharacterMovement* movement = _knockingActorCharacterMovement.get()) {
        movement->RemoveOnMovementChangedEvent(
            MovementChanged(this, &RocketPulleyActivity::RocketUp_OnMovementChanged));
        movement->RemoveOnDestinationReachedEvent(
            DestinationReached(this, &RocketPulleyActivity::RocketUp_OnDestinationReached));
    }
}

void RocketPulleyActivity::RocketUp_OnMovementChanged(bool moving) {
    if (!moving) RocketUp_CowBump();
}

void RocketPulleyActivity::RocketUp_OnDestinationReached() {
    RocketUp_CowBump();
}

void RocketPulleyActivity::RocketUp_CowBump() {
    // Both movement events lead here, and removing the handlers first makes the bump play once per
    // walk.
    UnsubscribeCowMovement();
    // From here the scene is a chain of animation exits: the end of the bump starts the rocket's
    // fall, and the end of the fall startles the cow and ends the state.
    PlayActorAnimation(_cowActor.get(), _pulleyRocketConfig->CowBumpAnimationConfig.get(), 0,
                       [this](AnimEventKind kind) { RocketUp_RocketFallAnimTrigger(kind); });
}

void RocketPulleyActivity::RocketUp_RocketFallAnimTrigger(AnimEventKind kind) {
    // Other animation events arrive through the same callback; reacting to them would start the
    // fall before the bump is over.
    if (kind != AnimEventKind::Exit) return;
    const auto& config = *_pulleyRocketConfig;
    IActor* quib = _quibActor.get();
    PlayActorAnimation(quib, config.QuibSurpriseAnimationConfig.get(), 0, {});
    if (config.AdultUhOhSoundConfig && quib)
        config.AdultUhOhSoundConfig->PlaySoundFollowAndForget(quib->Transform());
    engine::Transform* rocket = _rocketActor ? _rocketActor->Transform() : nullptr;
    for (CharacterComponent* hero : Heroes())
        if (hero->Animation() && rocket) hero->Animation()->TriggerSurprise(rocket, 0.5f);
    CharacterComponent* speaker =
        _characterParty ? _characterParty->GetRandomCharacter(false) : nullptr;
    if (speaker && speaker->Audio() && speaker->Audio()->UhOh())
        speaker->Audio()->UhOh()->PlaySoundAndForget();
    PlayActorAnimation(_rocketActor.get(), config.RocketFallAnimationConfig.get(), 0,
                       [this](AnimEventKind k) { RocketUp_RocketFallEvent(k); });
}

void RocketPulleyActivity::RocketUp_RocketFallEvent(AnimEventKind kind) {
    if (kind != AnimEventKind::Exit) return;
    IActor* cow = _cowActor.get();
    if (_pulleyRocketConfig->CowMooSoundConfig && cow)
        _pulleyRocketConfig->CowMooSoundConfig->PlaySoundFollowAndForget(cow->Transform());
    // The cow's way back hangs on this animation alone. It goes on after RocketUp_End has changed
    // the state, so ReturnCowAfterStartle can run while a later state is active.
    PlayActorAnimation(cow, _pulleyRocketConfig->CowStartleAnimationConfig.get(), 0,
                       [this](AnimEventKind k) { ReturnCowAfterStartle(k); });
    StartWheelSignal();
    RocketUp_End();
}

void RocketPulleyActivity::RocketUp_End() {
    GDebug::LogInfo("RocketUp_End");
    _fsm->GoToState(State::ShowModeler);
}

void RocketPulleyActivity::ReturnCowAfterStartle(AnimEventKind kind) {
    if (kind != AnimEventKind::Exit) return;
    IActor* cow = _cowActor.get();
    IActorAnchors* anchors = RequireAnchors(cow);
    ActorGoToPosition(cow, anchors->GetNamedAnchorTransform(_restAnchorName)->position(), 2);
    CharacterMovement* movement = RequireMovement(cow);
    DestinationReached handler(this, &RocketPulleyActivity::RocketUp_CowRest);
    // Takes the handler off the movement of an earlier return, so that one arrival leads to one
    // turn.
    if (_restingCowMovement) _restingCowMovement->RemoveOnDestinationReachedEvent(handler);
    _restingCowMovement = movement;
    movement->AddOnDestinationReachedEvent(handler);
}

void RocketPulleyActivity::RocketUp_CowRest() {
    if (CharacterMovement* movement = _restingCowMovement.get()) {
        movement->RemoveOnDestinationReachedEvent(
            DestinationReached(this, &RocketPulleyActivity::RocketUp_CowRest));
        if (_cowRestLookAtTransform)
            movement->RotateTowardPosition(_cowRestLookAtTransform->position());
    }
    // With the pointer cleared, a repeated call finds no movement and does nothing.
    _restingCowMovement = nullptr;
}

void RocketPulleyActivity::RocketUp_Deactivate() {
    if (_startRoutine.running()) StopCoroutine(_startRoutine);
    _startRoutine = {};
    DeactivateAll();
    if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(false);
    // The cow is sent to her resting place just below. With the handlers still attached, arriving
    // there would count as a bump and knock the rocket down.
    UnsubscribeCowMovement();
    IActor* cow = _cowActor.get();
    IActorAnchors* anchors = RequireAnchors(cow);
    ActorGoToPosition(cow, anchors->GetNamedAnchorTransform(_restAnchorName)->position(), 1);
    if (_rocketActor) _rocketActor->CancelAllActions();
}

// --- ShowModeler: the drone's button
// -------------------------------------------------------------------

void RocketPulleyActivity::OnShowModeler_Start() {
    GDebug::LogInfo("OnShowModeler_Start");
    // Once the button has been shown, later rounds put it up straight away and go on without the
    // speech, the waits or the touch lock.
    if (_vorboModellerUI && _vorboModellerUI->WasShown()) {
        _vorboModellerUI->ShowButton(true);
        OnShowModeler_End();
        return;
    }
    // Released by WaitAndShowModeler on both of its ways out, the early return for an inactive
    // activity and the normal end.
    LockTouch();
    StartCoroutine(WaitAndShowModeler());
}

// The first round takes 5.25 s in all: 0.25 for the leader's turn, 4 for the spoken line and 1
// after Zinni's turn. A later round that still comes here takes the last second only.
engine::Routine RocketPulleyActivity::WaitAndShowModeler() {
    if (_isFirstStartReward) {
        CharacterComponent* leader = Leader();
        if (leader && leader->Movement())
            leader->Movement()->RotateTowardPosition(MainCameraPosition());
        co_await engine::WaitForSeconds{0.25f};
        // The leader is asked for again because the party can change during the wait.
        leader = Leader();
        if (leader && leader->Audio() && leader->Audio()->ProblemToSolve())
            leader->Audio()->ProblemToSolve()->PlayVorboVO(_characterParty.get());
        co_await engine::WaitForSeconds{4};
    }
    if (!_isActive) {
        UnlockTouch();
        co_return;
    }
    if (_zinni && _zinni->Movement())
        _zinni->Movement()->RotateTowardPosition(MainCameraPosition());
    co_await engine::WaitForSeconds{1};
    UnlockTouch();
    Guard([this] { OnShowModeler_ShowModeler(); });
}

void RocketPulleyActivity::OnShowModeler_ShowModeler() {
    // Another second has passed since the check in WaitAndShowModeler, so the activity may have
    // been switched off in between.
    if (!_isActive) return;
    if (_vorboModellerUI) _vorboModellerUI->ShowButton(false);
    OnShowModeler_End();
}

void RocketPulleyActivity::OnShowModeler_End() {
    GDebug::LogInfo("OnShowModeler_End");
    _fsm->GoToState(State::OnRocketDown);
}

// --- OnRocketRise: the celebration
// ---------------------------------------------------------------------

void RocketPulleyActivity::RocketRise_Start() {
    GDebug::LogInfo("RocketRise_Start");
    if (_vorboModellerUI) _vorboModellerUI->HideButton();
    StopAllSignals();
    // The locks and affordances left by the pulling are undone before the activity's parts are
    // deactivated and the celebration starts.
    RocketRise_ResetStates();
    DeactivateAll();
    StartCoroutine(RocketRise_Celebration());
}

// Undoes what the wheel and rope states left on the props, so the next cycle finds them free to
// move.
void RocketPulleyActivity::RocketRise_ResetStates() {
    const auto& config = *_pulleyRocketConfig;
    StopAllSignals();
    if (_rocketMobSceneObject) _rocketMobSceneObject->SetActive(false);
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        PullSlotSetState(slot, false);
    if (_poleSlotActor) _poleSlotActor->SetAllActionsLocked(false);
    // Free for now; RocketUp_Start makes the rope undraggable again when the next cycle begins.
    SetRopeDraggableState(true);
    if (IActor* wheel = _wheelActor.get()) {
        wheel->SetAllActionsLocked(false);
        SetDragPerformerLocked(wheel, false);
    }
    if (IActor* pole = _poleActor.get()) {
        const std::string capture = ActionId(config.CaptureAction);
        // A capture still running on the pole is cancelled before its actions are unlocked, and
        // only if the pole has that action and is performing it.
        if (pole->HasPerformerForAction(capture) && pole->IsActionPerforming(capture))
            pole->CancelAction(capture);
        pole->SetAllActionsLocked(false);
    }
    for (IActor* slot : {_pullSlot2Actor.get(), _pullSlot3Actor.get()})
        SetAffordance(slot, config.GoToTargetOnVirtualOverlapAffordance.get(), false);
    SetAffordance(_rocketActor.get(), config.RocketVirtualOverlapAffordance.get(), false);
    SetAffordance(_rocketActor.get(), config.PulleyRocketTapAffordance.get(), false);
}

engine::Routine RocketPulleyActivity::RocketRise_Celebration() {
    if (_vorboModellerUI) {
        _vorboModellerUI->CloseModal();
        _vorboModellerUI->HideButton();
    }
    engine::Transform* rocket = _rocketActor ? _rocketActor->Transform() : nullptr;
    // Nobody waits for these walks. The celebration keeps its own time, so a slow hero doesn't
    // hold it up.
    for (CharacterComponent* hero : Heroes())
        if (hero->Movement())
            hero->Movement()
                ->GoToPositionAsyncThenLookAt(
                    hero->transform()->position() - engine::Vector3{0, 0, kCelebrationStepBack},
                    rocket, {}, 1)
                .Forget();
    // The leader speaks after 0.5 s, and Quib and the heroes celebrate after 3.5 s. The state then
    // changes at once, so the big celebration plays on into the next cycle.
    co_await engine::WaitForSeconds{0.5f};
    CharacterComponent* leader = Leader();
    if (leader && leader->Audio() && leader->Audio()->ProblemSolved())
        leader->Audio()->ProblemSolved()->PlayVorboVO(_characterParty.get());
    co_await engine::WaitForSeconds{3};
    IActor* quib = _quibActor.get();
    if (_pulleyRocketConfig->AdultCelebrateShortSoundConfig && quib)
        _pulleyRocketConfig->AdultCelebrateShortSoundConfig->PlaySoundAtTransformAndForget(
            quib->Transform());
    PlayActorAnimation(quib, _pulleyRocketConfig->QuibCelebrateAnimationConfig.get(), 0, {});
    if (_characterParty)
        _characterParty->AllVorbosCelebrate(nullptr, Levels::Activities::CelebrationKind::Large);
    // Counterpart of the lock that WaitAndPlay takes after the final rise; without it the child
    // could not act in the next cycle.
    UnlockInteraction();
    Guard([this] { RocketRise_End(); });
}

void RocketPulleyActivity::RocketRise_End() {
    // From the second cycle on, the opening greeting is skipped and WaitAndShowModeler leaves out
    // the leader's speech.
    _isFirstStartReward = false;
    GDebug::LogInfo("RocketRise_End");
    _fsm->GoToState(State::RocketExit);
}

// --- RocketExit
// ------------------------------------------------------------------------------------------

void RocketPulleyActivity::RocketExit_Start() {
    GDebug::LogInfo("RocketExit_Start");
    GDebug::LogInfo("OnExitDone");
    // The exit has no scene of its own and closes the loop: the cow sets off again and the rocket
    // has to be repaired anew.
    _fsm->GoToState(State::RocketUp);
}

}  // namespace Tamblin::Activities::Rocket

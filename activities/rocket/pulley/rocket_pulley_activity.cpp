// The rocket pulley's class: its state machine, activation and deactivation, the preparation
// and clean-up of the scene's actors, the hints and the operations the states share.
#include "activities/rocket/rocket_pulley_activity.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "activities/rocket/pole_attention.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/affordances/affordance.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "interaction/endowments/i_actor_endowment_system.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/environment/i_actor_anchors.h"
#include "levels/environment/i_actor_anchors_registry.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/animation/cow_animation_component.h"
#include "levels/heroes/animation/looking_controller.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::Rocket {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actor;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::IActionPerformer;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using ::Game::Interaction::Performers::IDraggable;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using Levels::Characters::Movement::GroundMovementData;
using Levels::Characters::Movement::ICharacterMovementHandler;

// Rotation of the area hints at the rope, the wheel's place on the pole and the pull slots; the
// pole's own hint is registered with a zero rotation.
const engine::Vector3 kFlatAreaRotation{90, 0, 0};
}  // namespace

// Runs one step and turns a std::exception into a log entry, so a failing step can't stop the
// state machine or the rest of an activation. What the step did before the throw stays done and
// the remainder is skipped. Exceptions of other types pass through.
void RocketPulleyActivity::Guard(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        GDebug::LogError(e.what(), this);
    }
}

// --- life and activation
// ---------------------------------------------------------------------------

void RocketPulleyActivity::SetScene(const Scene& s) {
    // Fills in code the same fields that the registration at the end of the file exposes as data.
    // The actor names are read on activation, so they have to be set before the first Activate.
    const Names& n = s.names;
    _quibActorName = n.quib;
    _cowActorName = n.cow;
    _poleActorName = n.pole;
    _wheelActorName = n.wheel;
    _ropeActorName = n.rope;
    _rocketActorName = n.rocket;
    _poleSlotActorName = n.poleSlot;
    _pullSlot1ActorName = n.pullSlot1;
    _pullSlot2ActorName = n.pullSlot2;
    _pullSlot3ActorName = n.pullSlot3;
    _hitAnchorName = n.hitAnchor;
    _restAnchorName = n.restAnchor;
    _ropeHiddenAnchorName = n.ropeHiddenAnchor;
    _ropeShownAnchorName = n.ropeShownAnchor;
    _ropeDropLocationAnchorName = n.ropeDropLocationAnchor;
    _ropeDropAnchorName = n.ropeDropAnchor;
    _ropeStartAnchorName = n.ropeStartAnchor;
    _vorboStartAnchor = n.vorboStartAnchor;
    _vorboModellerUI = s.modeller;
    _wheelTransform = s.wheelTransform;
    _ropeTransform = s.ropeTransform;
    _poleWheelTransform = s.poleWheelTransform;
    _poleTransform = s.poleTransform;
    _cowRestLookAtTransform = s.cowRestLookAtTransform;
    _rocketMobSceneObject = s.rocketMobSceneObject;
    _dragSelfAffordance = s.dragSelfAffordance;
    _vorboStartAnchors = s.vorboStartAnchors;
}

// Builds the state machine but enters no state; the first Activate does that. Each state gets its
// start handler first, then two unused callbacks, then the handler for coming back and the one for
// leaving.
void RocketPulleyActivity::Start() {
    auto bind = [this](void (RocketPulleyActivity::*m)()) {
        // Wraps a member function in Guard, so a throw inside a state handler is logged here and
        // doesn't reach the state machine. The lambda holds a bare this, which is valid because
        // the machine belongs to this object.
        return [this, m] { Guard([this, m] { (this->*m)(); }); };
    };
    using A = RocketPulleyActivity;
    _fsm = std::make_unique<Fsm>();
    _fsm->AddState(State::Initialization, bind(&A::Initialization_Start));
    // Coming back to this state runs its start handler again, so RocketUp_Start has to cope with
    // being called more than once.
    _fsm->AddState(State::RocketUp, bind(&A::RocketUp_Start), {}, {}, bind(&A::RocketUp_Start),
                   bind(&A::RocketUp_Deactivate));
    _fsm->AddState(State::ShowModeler, bind(&A::OnShowModeler_Start), {}, {},
                   bind(&A::OnShowModeler_Start));
    _fsm->AddState(State::OnRocketDown, bind(&A::OnRocketDown_Start), {}, {},
                   bind(&A::OnRocketDown_Start), bind(&A::OnRocketDown_Deactivate));
    // Both rope states share one handler for coming back instead of running their start handlers a
    // second time.
    _fsm->AddState(State::OnRopeEnter, bind(&A::OnRopeEnter_Start), {}, {},
                   bind(&A::OnRope_Reactivate), bind(&A::OnRopeEnter_Deactivate));
    _fsm->AddState(State::OnRopeInteraction, bind(&A::RopeInteraction_Start), {}, {},
                   bind(&A::OnRope_Reactivate), bind(&A::RopeInteraction_Deactivate));
    // A celebration stopped by leaving is not played again: coming back goes on to RocketExit.
    _fsm->AddState(State::OnRocketRise, bind(&A::RocketRise_Start), {}, {},
                   bind(&A::RocketRise_End));
    // Coming back in this state runs RocketUp_Start, not RocketExit_Start: the exit isn't repeated
    // and the rocket is set up for another round.
    _fsm->AddState(State::RocketExit, bind(&A::RocketExit_Start), {}, {}, bind(&A::RocketUp_Start));
    _isFirstStartReward = true;
    _firstActivation = true;
    // With no completion tracker the play counts as the first one; only a tracker that reports
    // completion makes this false.
    _firstPlaythrough = !(_activityCompleted && _activityCompleted->IsActivityCompleted());
    PulleyRocketActivityConfig* config = nullptr;
    // On failure the machine exists but _pulleyRocketConfig stays unset. Activate and Deactivate
    // test for that, which is why the helpers they call can use the config without a check of
    // their own.
    if (!TryGetConfig(config)) {
        GDebug::LogError("Invalid config", this);
        return;
    }
    _pulleyRocketConfig = config;
}

void RocketPulleyActivity::Update() {
    if (_fsm) _fsm->Update();
}

// Lets go of both locks before the base class is torn down, since the systems that hold them may
// outlive this object. Each call does nothing if its lock isn't held.
void RocketPulleyActivity::OnDestroy() {
    UnlockInteraction();
    UnlockTouch();
    ActivityBase::OnDestroy();
}

// Before Start has built the machine this reports Initialization.
RocketPulleyState RocketPulleyActivity::CurrentState() const {
    return _fsm ? _fsm->CurrentStateName() : State::Initialization;
}

// The base class goes first because the tap override set up further down is skipped while
// _isActive is false. Scene actors are prepared before the state machine is touched, since the
// state handlers work on those actors.
void RocketPulleyActivity::Activate() {
    if (IsActive()) return;
    ActivityBase::Activate();
    // Without its configuration the scene is broken: nothing is prepared and nothing locked.
    if (!_pulleyRocketConfig || !_fsm) return;
    if (_vorboModellerUI && _vorboModellerUI->WasShown()) _vorboModellerUI->ShowButton(false);
    // A throw in here is logged and activation carries on with the add-ons and the state handler,
    // so those may meet actors that are only partly prepared.
    Guard([this] { ActivateAll(); });
    AddAnimationAddons();
    // The first visit enters Initialization. Later visits keep the state in which the party left
    // and call that state's handler for coming back, so progress isn't lost by walking away.
    if (_firstActivation) {
        _firstActivation = false;
        _fsm->GoToState(State::Initialization);
    } else {
        _fsm->CallOnReactivate();
    }
}

// Undoes Activate. Coroutines stop first, so none of them can act on actors that are being cleaned
// up. The locks are released outside the condition, so they are let go even when the scene was
// never prepared.
void RocketPulleyActivity::Deactivate() {
    StopAllCoroutines();
    _startRoutine = {};
    UnlockTouch();
    if (_vorboModellerUI) _vorboModellerUI->HideButton();
    // This has to be tested before the base class's Deactivate, while the flag still tells whether
    // the activity was running.
    if (_isActive && _pulleyRocketConfig && _fsm) {
        // Taps on the heroes belong to the pulley only while the party is here.
        UnregisterVorboOverrideTapBehavior();
        RemoveAnimationAddons();
        Guard([this] { DeactivateAll(); });
        _waitForWheelRoutine = {};
        // The state's leaving handler runs after DeactivateAll, so it finds the heroes freed, the
        // tap listeners removed and the hints unregistered.
        _fsm->CallOnDeactivate();
    }
    // Every hold taken here goes with the activation; the celebration's and the pulls' too.
    UnlockInteraction();
    // The touch lock was already released above; this second call catches one taken by the steps
    // in between and otherwise does nothing.
    UnlockTouch();
    ActivityBase::Deactivate();
}

void RocketPulleyActivity::OnCharacterPerformPoleAction(IActor* actor) {
    PoleAttention::TurnOtherHeroesTowards(_characterParty.get(), actor);
}

// --- preparing the scene
// ---------------------------------------------------------------------------

void RocketPulleyActivity::ActivateAll() {
    // Makes preparation run once per visit; DeactivateAll clears the flag again. The actors have
    // to be looked up first, because the steps after it read the stored references and skip those
    // that are null.
    if (_isActivated) return;
    _isActivated = true;
    GetActivityActors();
    ActivateRope();
    ActivateWheel();
    ActivateSlots();
    SetupSignalling();
    ActorInteractionSetup();
}

// Resolves the configured names into actors. A missing actor is logged and left null, and the
// helpers in this class accept null actors, so one wrong name doesn't stop the others from being
// found.
void RocketPulleyActivity::GetActivityActors() {
    if (_characterParty) {
        CharacterComponent *zinni = nullptr, *bunjo = nullptr, *pibbo = nullptr;
        _characterParty->GetAllVorbo(zinni, bunjo, pibbo);
        _zinni = zinni;
        _bunjo = bunjo;
        _pibbo = pibbo;
    }
    // Pairs each reference with its name so that one loop can serve all of them. A new scene actor
    // needs an entry here as well as its name field.
    for (auto [field, name] :
         {std::pair{&_quibActor, &_quibActorName}, std::pair{&_cowActor, &_cowActorName},
          std::pair{&_poleActor, &_poleActorName}, std::pair{&_wheelActor, &_wheelActorName},
          std::pair{&_ropeActor, &_ropeActorName}, std::pair{&_rocketActor, &_rocketActorName},
          std::pair{&_poleSlotActor, &_poleSlotActorName},
          std::pair{&_pullSlot1Actor, &_pullSlot1ActorName},
          std::pair{&_pullSlot2Actor, &_pullSlot2ActorName},
          std::pair{&_pullSlot3Actor, &_pullSlot3ActorName}}) {
        // References found on an earlier visit are kept, so coming back only looks up those that
        // are still missing.
        if (field->get()) continue;
        IActor* found = nullptr;
        if (_level && _level->TryGetActor(*name, found) && found) {
            field->actor = found;
            // Keeps the actor in two forms: the interface for calls and the engine object behind
            // it. The cast gives null if the actor isn't an engine object.
            field->object = dynamic_cast<engine::Object*>(found);
        } else {
            GDebug::LogError("Unable to find actor: " + *name, this);
        }
    }
    // The rope is of use only if it can be dragged; a rope without a draggable performer is
    // reported, but its reference is kept.
    if (_ropeActor && !_ropeActor->GetPerformer<IDraggable>())
        GDebug::LogError("Unable to find actor: " + _ropeActorName, this);
}

// Looks the anchors up by the actor's name. A null result covers a null actor, an absent registry
// and an actor without anchors alike, so callers that can go on without anchors need one test.
RocketPulleyActivity::IActorAnchors* RocketPulleyActivity::FindAnchors(IActor* actor) const {
    IActorAnchors* anchors = nullptr;
    if (actor && _actorAnchorsRegistry)
        _actorAnchorsRegistry->TryGetActorAnchorsSystem(actor->Name(), anchors);
    return anchors;
}

// The strict form of FindAnchors, for steps that make no sense without anchors. The throw ends the
// whole step; in a state handler bound in Start, Guard logs it.
RocketPulleyActivity::IActorAnchors* RocketPulleyActivity::RequireAnchors(IActor* actor) const {
    IActorAnchors* anchors = FindAnchors(actor);
    if (!anchors)
        throw std::runtime_error("Unable to get IActorAnchors component from actor: " +
                                 (actor ? actor->Name() : std::string("null")));
    return anchors;
}

void RocketPulleyActivity::ActivateRope() {
    IActor* rope = _ropeActor.get();
    if (!rope) return;
    // Anchors are checked before anything changes, so a rope that can't be placed is neither
    // activated nor given a tap listener.
    IActorAnchors* anchors = FindAnchors(rope);
    if (!anchors) {
        GDebug::LogError("Unable to find IActorAnchors for " + _ropeActorName, this);
        return;
    }
    rope->Activate();
    // Removing the handler before adding it keeps a single subscription when the rope is prepared
    // again; otherwise one tap could be handled twice. The other listeners in this class follow
    // the same pattern.
    rope->RemoveOnActorTapped(
        IActor::ActorDelegate(this, &RocketPulleyActivity::OnInteractableActorTapped));
    rope->AddOnActorTapped(
        IActor::ActorDelegate(this, &RocketPulleyActivity::OnInteractableActorTapped));
    SetRopeDraggableState(true);
    // DeactivateRope moves the rope to the hidden anchor, so each visit has to bring it back to
    // the shown one.
    anchors->PositionActorInNamedAnchor(_ropeShownAnchorName);
}

// Prepares the wheel for a new round: active, tappable, free to drag and placed at an anchor. As
// with the rope, missing anchors leave it untouched.
void RocketPulleyActivity::ActivateWheel() {
    IActor* wheel = _wheelActor.get();
    if (!wheel) return;
    IActorAnchors* anchors = FindAnchors(wheel);
    if (!anchors) {
        GDebug::LogError("Unable to find IActorAnchors for " + _wheelActorName, this);
        return;
    }
    wheel->Activate();
    wheel->RemoveOnActorTapped(
        IActor::ActorDelegate(this, &RocketPulleyActivity::OnInteractableActorTapped));
    wheel->AddOnActorTapped(
        IActor::ActorDelegate(this, &RocketPulleyActivity::OnInteractableActorTapped));
    SetDragPerformerLocked(wheel, false);
    // If the wheel is still on the pole from an earlier round, the pole's capture is cancelled
    // before the wheel is moved, so the pole isn't left holding an actor that has been placed
    // elsewhere. The silent call is used because this is a reset and not something the player did.
    if (_isWheelAttached && _poleActor)
        InteractionFrameworkSilentExtensions::CancelActionSilent(
            _poleActor.get(), ActionId(_pulleyRocketConfig->CaptureAction));
    // The spot is picked at random on each visit, so no other code may count on where the wheel
    // starts.
    anchors->PositionActorInRandomAnchor();
}

// Only the tap listeners are set here. The slots' affordances and colliders are switched
// separately through PullSlotSetState.
void RocketPulleyActivity::ActivateSlots() {
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()}) {
        if (!slot) continue;
        slot->RemoveOnActorTapped(
            IActor::ActorDelegate(this, &RocketPulleyActivity::OnSlotActorTapped));
        slot->AddOnActorTapped(
            IActor::ActorDelegate(this, &RocketPulleyActivity::OnSlotActorTapped));
    }
}

// Registers each hint target with the interval kHintSeconds. The wheel lifts and wobbles, fixed
// places pulse as areas, and heroes use the character form. A target added here also belongs in
// DeactivateSignalling and StopAllSignals, which walk the same set.
void RocketPulleyActivity::SetupSignalling() {
    if (!_signaling) return;
    if (_wheelTransform)
        _signaling->RegisterForSignaling(_wheelTransform.get(), SignalingKind::LiftAndWobble,
                                         kHintSeconds, true, nullptr, 0, 0);
    auto area = [this](engine::Transform* target, engine::Vector3 rotation) {
        // The null test lets a scene leave out a transform; that target then simply has no hint.
        if (target)
            _signaling->RegisterForAreaSignaling(target, kHintSeconds, false, nullptr, rotation,
                                                 SignalingKind::AreaPulse);
    };
    area(_ropeTransform.get(), kFlatAreaRotation);
    area(_poleTransform.get(), {0, 0, 0});
    area(_poleWheelTransform.get(), kFlatAreaRotation);
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        if (slot) area(slot->Transform(), kFlatAreaRotation);
    for (CharacterComponent* hero : Heroes())
        _signaling->RegisterCharacterForSignaling(hero, kHintSeconds, false, {}, 0);
}

// Hooks up the events that drive the states: a capture starting on a hero, and action events on
// the pole. ActorInteractionCleanup removes both kinds again.
void RocketPulleyActivity::ActorInteractionSetup() {
    for (CharacterComponent* hero : Heroes()) {
        if (!hero->Actor()) continue;
        IActor::ActorDelegate handler(this, &RocketPulleyActivity::Character_OnCaptureEvent);
        hero->Actor()->RemoveOnActorCaptureStarted(handler);
        hero->Actor()->AddOnActorCaptureStarted(handler);
    }
    // Start sets _isFirstStartReward to true, so the first visit leaves the heroes' normal taps
    // alone. Once the flag has been cleared, a returning party gets the override back here,
    // because Deactivate removes it each time.
    if (!_isFirstStartReward) RegisterVorboOverrideTapBehavior();
    if (IActor* pole = _poleActor.get()) {
        IActor::ActionEventDelegate handler(this, &RocketPulleyActivity::Actor_OnActionEvent);
        pole->RemoveOnActionEvent(handler);
        pole->AddOnActionEvent(handler);
    }
}

// --- clean-up
// ----------------------------------------------------------------------------------------

void RocketPulleyActivity::DeactivateAll() {
    // Undoes ActivateAll, and does nothing if the scene isn't prepared. Heroes are released first,
    // while the pole, the slots and the rope are still in their working state. Clearing the flag
    // last lets the next visit prepare everything again.
    if (!_isActivated) return;
    FreeCharacters();
    UnsetupCharacters();
    ActorInteractionCleanup();
    DeactivatePole();
    DeactivateRope();
    DeactivateWheel();
    DeactivateRocket();
    DeactivateSlots();
    DeactivateSignalling();
    _isActivated = false;
}

// Lets every hero go, whether it is holding something or being held. Both capture actions are
// cancelled before the locks are lifted, so a hero isn't given back its free movement in the
// middle of a capture.
void RocketPulleyActivity::FreeCharacters() {
    const auto heroes = Heroes();
    if (heroes.empty()) return;
    std::vector<IActor*> actors;
    // A hero without an actor puts a null in the list, which is why the loop below tests each
    // entry.
    for (CharacterComponent* hero : heroes) actors.push_back(hero->Actor());
    CancelActionOnCharacters(actors, ActionId(_pulleyRocketConfig->CaptureAction));
    CancelActionOnCharacters(actors, ActionId(_pulleyRocketConfig->OnCaptureAction));
    for (IActor* actor : actors) {
        if (!actor) continue;
        // The go-to action is unlocked by the silent call first; the general unlock after it then
        // covers whatever else a state had locked on the hero.
        InteractionFrameworkSilentExtensions::SetActionLockedSilent(
            actor, ActionId(_pulleyRocketConfig->GotoAction), false);
        actor->SetAllActionsLocked(false);
    }
}

void RocketPulleyActivity::UnsetupCharacters() {
    for (CharacterComponent* hero : Heroes())
        if (hero->Actor()) hero->Actor()->SetAllActionsLocked(false);
}

// The delegates are built anew here, so they have to name the same object and method as in
// ActorInteractionSetup to match the ones that were added.
void RocketPulleyActivity::ActorInteractionCleanup() {
    for (CharacterComponent* hero : Heroes())
        if (hero->Actor())
            hero->Actor()->RemoveOnActorCaptureStarted(
                IActor::ActorDelegate(this, &RocketPulleyActivity::Character_OnCaptureEvent));
    if (IActor* pole = _poleActor.get())
        pole->RemoveOnActionEvent(
            IActor::ActionEventDelegate(this, &RocketPulleyActivity::Actor_OnActionEvent));
}

// Cancels the pole's capture, unlocks that action and switches off the lasso affordance, so a
// state that had locked the pole doesn't leave it locked for the next visit.
void RocketPulleyActivity::DeactivatePole() {
    IActor* pole = _poleActor.get();
    if (!pole) return;
    const std::string capture = ActionId(_pulleyRocketConfig->CaptureAction);
    InteractionFrameworkSilentExtensions::CancelActionSilent(pole, capture);
    InteractionFrameworkSilentExtensions::SetActionLockedSilent(pole, capture, false);
    SetAffordance(pole, _pulleyRocketConfig->LassoRocketAffordance.get(), false);
}

void RocketPulleyActivity::DeactivateRope() {
    IActor* rope = _ropeActor.get();
    if (!rope) return;
    rope->RemoveOnActorTapped(
        IActor::ActorDelegate(this, &RocketPulleyActivity::OnInteractableActorTapped));
    const std::string capture = ActionId(_pulleyRocketConfig->CaptureAction);
    // The capture is cancelled only if the rope has a performer for it and that performer is
    // running. Unlike the pole's, this cancel isn't the silent one.
    if (rope->HasPerformerForAction(capture) && rope->IsActionPerforming(capture))
        rope->CancelAction(capture);
    if (IActorAnchors* anchors = FindAnchors(rope)) {
        // The rope is made active before it is moved, and it stays active at its hidden anchor.
        // The wheel is handled differently: it is deactivated where it stands.
        rope->Activate();
        anchors->PositionActorInNamedAnchor(_ropeHiddenAnchorName);
    } else {
        GDebug::LogWarning("Unable to find IActorAnchors for " + _ropeActorName, this);
    }
}

// Running actions are cancelled while the wheel is still active, and only then is it deactivated,
// so a drag or capture isn't left open on an inactive actor.
void RocketPulleyActivity::DeactivateWheel() {
    IActor* wheel = _wheelActor.get();
    if (!wheel) return;
    wheel->RemoveOnActorTapped(
        IActor::ActorDelegate(this, &RocketPulleyActivity::OnInteractableActorTapped));
    wheel->CancelAllActions();
    wheel->Deactivate();
}

// Turns off both of the rocket's affordances, tap and virtual overlap. SetAffordance accepts a
// null actor, so a rocket that wasn't found needs no test.
void RocketPulleyActivity::DeactivateRocket() {
    IActor* rocket = _rocketActor.get();
    SetAffordance(rocket, _pulleyRocketConfig->PulleyRocketTapAffordance.get(), false);
    SetAffordance(rocket, _pulleyRocketConfig->RocketVirtualOverlapAffordance.get(), false);
}

// Switches off everything the states may have opened on the slots, whichever state was left. The
// pole slot has a capture affordance of its own, and pull slots two and three also lose the go-to
// affordance that the first slot isn't given here.
void RocketPulleyActivity::DeactivateSlots() {
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        if (slot)
            slot->RemoveOnActorTapped(
                IActor::ActorDelegate(this, &RocketPulleyActivity::OnSlotActorTapped));
    SetOverlapCollider(_poleSlotActor.get(), false);
    SetAffordance(_poleSlotActor.get(), _pulleyRocketConfig->SlotCaptureAffordance.get(), false);
    SetOverlapCollider(_pullSlot1Actor.get(), false);
    SetAffordance(_pullSlot1Actor.get(), _pulleyRocketConfig->PullSlotCaptureAffordance.get(),
                  false);
    for (IActor* slot : {_pullSlot2Actor.get(), _pullSlot3Actor.get()}) {
        SetOverlapCollider(slot, false);
        SetAffordance(slot, _pulleyRocketConfig->PullSlotCaptureAffordance.get(), false);
        SetAffordance(slot, _pulleyRocketConfig->GoToTargetOnVirtualOverlapAffordance.get(), false);
    }
}

// Removes the registrations made by SetupSignalling. Transforms and heroes have to be the same
// objects as those registered, so the references must not be cleared before this runs.
void RocketPulleyActivity::DeactivateSignalling() {
    if (!_signaling) return;
    for (engine::Transform* target : {_wheelTransform.get(), _ropeTransform.get(),
                                      _poleTransform.get(), _poleWheelTransform.get()})
        if (target) _signaling->UnregisterForSignaling(target);
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        if (slot) _signaling->UnregisterForSignaling(slot->Transform());
    for (CharacterComponent* hero : Heroes()) _signaling->UnregisterForSignaling(hero);
}

void RocketPulleyActivity::AddAnimationAddons() {
    SetAnimationAddons(true);
}

void RocketPulleyActivity::RemoveAnimationAddons() {
    SetAnimationAddons(false);
}

// Gives or takes back the configured animation add-ons. Activate and Deactivate call it in pairs,
// so each endowment handed out is withdrawn when the party leaves. Null entries are skipped, and
// without an endowment system nothing happens.
void RocketPulleyActivity::SetAnimationAddons(bool endow) {
    PulleyRocketActivityConfig* config = nullptr;
    if (!TryGetConfig(config)) {
        GDebug::LogError("Expected PulleyRocketActivityConfig. Got: " +
                             (_config ? _config->GetType().name : std::string("null")),
                         this);
        return;
    }
    if (!_actorEndowmentSystem) return;
    for (const auto& endowment : config->AnimationAddonEndowments) {
        if (!endowment) continue;
        if (endow)
            _actorEndowmentSystem->Endow(endowment.get());
        else
            _actorEndowmentSystem->Disendow(endowment.get());
    }
}

// --- shared operations
// ---------------------------------------------------------------------------------

RocketPulleyActivity::CharacterMovement* RocketPulleyActivity::RequireMovement(IActor* actor) {
    // Searches the actor and its children, and throws if there is no movement component, so
    // callers can use the result without a test.
    CharacterMovement* movement = nullptr;
    if (!actor || !actor->TryGetComponentInChildren(movement))
        throw std::runtime_error("Unable to get CharacterMovement component from actor: " +
                                 (actor ? actor->Name() : std::string("null")));
    return movement;
}

// Sends an actor to a position in place of whatever walk it was on. The movement component is
// fetched first, so an actor that can't move causes a throw before anything has been cancelled.
void RocketPulleyActivity::ActorGoToPosition(IActor* actor, const engine::Vector3& position,
                                             float speedFactor) {
    CharacterMovement* movement = RequireMovement(actor);
    // The running go-to action and the old destination are both dropped before the new one is set,
    // so they can't compete with it.
    InteractionFrameworkSilentExtensions::CancelActionSilent(
        actor, std::string(Levels::Characters::Consts::ActionGoTo));
    movement->CancelDestination();
    movement->SetGroundDestination(GroundMovementData(position, speedFactor, speedFactor, false));
    engine::Vector3 direction = position - actor->Transform()->position();
    // Below this length the direction becomes the zero vector, which avoids dividing by almost
    // nothing when the actor already stands there. An offset of (3, 0, 4) has length 5 and gives
    // (0.6, 0, 0.8).
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector3{};
    movement->SetRotation(std::make_shared<ICharacterMovementHandler::RotationData>(direction));
    Levels::Characters::Animation::CowAnimationComponent* cow = nullptr;
    // Cows have a separate run switch: a factor of 1 clears it and 1.5 sets it, so an earlier run
    // doesn't carry over into a walk.
    if (actor->TryGetComponentInChildren(cow)) cow->SetShouldRun(speedFactor > 1);
}

// Starts an animation and passes its events on to onEvent. With a null actor, a null config or no
// animation component it returns quietly and onEvent is never called, so a caller that waits for
// an event has to allow for that.
void RocketPulleyActivity::PlayActorAnimation(IActor* actor, const AnimationConfig* config,
                                              float value,
                                              std::function<void(AnimEventKind)> onEvent) {
    ::Game::Interaction::Actors::Animation::ActorAnimationComponent* animation = nullptr;
    if (!actor || !config || !actor->TryGetComponentInChildren(animation)) return;
    // Animation events arrive later, so the callback goes through this reference and tests it
    // instead of using a bare this.
    engine::Ref<RocketPulleyActivity> self(this);
    animation->TryStartAnim(config->Id, value,
                            [self, onEvent = std::move(onEvent)](AnimEventKind kind) {
                                // Events come from outside the state machine's guarded handlers,
                                // so a throw in onEvent is caught here.
                                if (self && onEvent) self->Guard([&] { onEvent(kind); });
                            });
}

// Turns the party's attention to a target, leaving out one hero, usually the one who is acting.
// With force set, busy heroes are turned as well.
void RocketPulleyActivity::MakeOtherVorboLookAt(engine::Transform* target,
                                                CharacterComponent* excluded, bool force) {
    if (!target) return;
    for (CharacterComponent* hero : Heroes()) {
        if (hero == excluded) continue;
        GDebug::Log(fmt::format("{0} rotate and looks at {1}", hero->Name(),
                                target->sceneObject()->name()));
        auto* animation = hero->Animation();
        if (!animation) continue;
        // A hero in the middle of an action only gets a temporary object of interest, so the
        // action isn't disturbed by turning the body. If it has no looking controller it is left
        // alone. Idle heroes may turn towards the target.
        if (!force && hero->Actor() && hero->Actor()->IsPerformingAnyAction()) {
            if (animation->Looking())
                animation->Looking()->SetTemporaryObjectOfInterest(target, kLookSeconds);
        } else {
            animation->SetTemporaryLookingWithRotationIfNecessary(target, kLookAngle);
        }
    }
}

// Plays the animation on the captured heroes only, with no event callback; free heroes keep doing
// what they were doing.
void RocketPulleyActivity::CharactersPlayAnimation(const AnimationConfig* config) {
    for (CharacterComponent* hero : Heroes())
        if (IsBeingCaptured(hero->Actor())) PlayActorAnimation(hero->Actor(), config, 0, {});
}

// Sends the free heroes to their waiting places at normal speed. Heroes that are held, can't be
// captured or lack the named anchor stay where they are, so nobody is pulled out of a slot.
void RocketPulleyActivity::ActorsMoveToWaitSpot() {
    for (CharacterComponent* hero : Heroes()) {
        IActor* actor = hero->Actor();
        if (!actor || !actor->GetPerformer<ICapturable>() || IsHeld(hero)) continue;
        IActorAnchors* anchors = FindAnchors(actor);
        if (!anchors) continue;
        engine::Transform* spot = anchors->GetNamedAnchorTransform(_vorboStartAnchor);
        if (spot) ActorGoToPosition(actor, spot->position(), 1);
    }
}

// Asks both sides of a capture, the hero's and the slots', so a hero on its way into a slot
// already counts as held.
bool RocketPulleyActivity::IsHeld(CharacterComponent* hero) const {
    IActor* actor = hero->Actor();
    if (IsBeingCaptured(actor)) return true;
    // A slot's capture starts before the hero's side of it does.
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        if (IsCapturing(slot, actor)) return true;
    return false;
}

// Makes the first hero in party order that isn't held the leader, so the player keeps someone to
// control. If the first is in a slot and the second is free, the second leads. If all are held,
// the leader stays as it was.
void RocketPulleyActivity::SetNewPartyLeader() {
    if (!_characterParty) return;
    for (CharacterComponent* hero : Heroes())
        if (!IsHeld(hero)) {
            _characterParty->SetPartyLeader(hero->Name());
            return;
        }
}

// Affordance and overlap collider are switched together, so a slot is either fully open for a hero
// or fully closed.
void RocketPulleyActivity::PullSlotSetState(IActor* slot, bool state) {
    SetAffordance(slot, _pulleyRocketConfig->PullSlotCaptureAffordance.get(), state);
    SetOverlapCollider(slot, state);
}

void RocketPulleyActivity::ActivatePoleSlotActor() {
    SetAffordance(_poleSlotActor.get(), _pulleyRocketConfig->SlotCaptureAffordance.get(), true);
    SetOverlapCollider(_poleSlotActor.get(), true);
}

// The rope's dragging is switched by an affordance, while the wheel's is switched by locking its
// drag performer.
void RocketPulleyActivity::SetRopeDraggableState(bool state) {
    SetAffordance(_ropeActor.get(), _dragSelfAffordance.get(), state);
}

// Replaces what a tap on a hero does. The test keeps a late call, made after the party has left,
// from taking over the heroes' taps with nothing to give them back.
void RocketPulleyActivity::RegisterVorboOverrideTapBehavior() {
    if (!_isActive) return;
    for (CharacterComponent* hero : Heroes())
        if (hero->Actor())
            hero->Actor()->OverrideOnTapAction(
                IActor::ActorDelegate(this, &RocketPulleyActivity::Actor_OnActorTap));
}

void RocketPulleyActivity::UnregisterVorboOverrideTapBehavior() {
    for (CharacterComponent* hero : Heroes())
        if (hero->Actor())
            hero->Actor()->UnregisterOverrideOnTap(
                IActor::ActorDelegate(this, &RocketPulleyActivity::Actor_OnActorTap));
}

// Accepts a null actor and an unset affordance, which lets the clean-up code call it without
// testing every scene reference.
void RocketPulleyActivity::SetAffordance(IActor* actor, const Affordance* affordance, bool state) {
    if (actor && affordance) actor->SetAffordanceState(affordance->Id(), state);
}

void RocketPulleyActivity::SetOverlapCollider(IActor* actor, bool state) {
    ::Game::Interaction::Actors::Colliders::CollidersProviderComponent* colliders = nullptr;
    if (actor && actor->TryGetComponentInChildren(colliders)) colliders->SetOverlapCollider(state);
}

void RocketPulleyActivity::SetDragPerformerLocked(IActor* actor, bool locked) {
    // Locking belongs to IActionPerformer, not to the draggable interface, hence the cast. A
    // performer that doesn't implement both is left as it is.
    auto* drag =
        actor ? dynamic_cast<IActionPerformer*>(actor->GetPerformer<IDraggable>()) : nullptr;
    if (!drag) return;
    if (locked)
        drag->Lock();
    else
        drag->Unlock();
}

// The flag keeps this activity to a single hold on the system. Lock, Lock, Unlock reaches the
// system as one Lock and one Unlock, so callers don't have to keep count.
void RocketPulleyActivity::LockInteraction() {
    if (!_interactionSystem || _holdsInteraction) return;
    _holdsInteraction = true;
    _interactionSystem->Lock(kLockSource);
}

// Releases only a hold taken by LockInteraction, so it can be called from any clean-up path
// without lifting a lock this activity didn't take.
void RocketPulleyActivity::UnlockInteraction() {
    if (!_interactionSystem || !_holdsInteraction) return;
    _holdsInteraction = false;
    _interactionSystem->Unlock(kLockSource);
}

// Works like the interaction lock but with its own flag, so touch and interaction can be held and
// released independently under the same source name.
void RocketPulleyActivity::LockTouch() {
    if (!_touchInputService || _holdsTouch) return;
    _holdsTouch = true;
    _touchInputService->Lock(kLockSource);
}

void RocketPulleyActivity::UnlockTouch() {
    if (!_touchInputService || !_holdsTouch) return;
    _holdsTouch = false;
    _touchInputService->Unlock(kLockSource);
}

// Returns a fresh list without null entries, so loops need no test for a null hero, though a
// hero's actor may still be null. Without a party the list is empty and those loops do nothing.
std::vector<RocketPulleyActivity::CharacterComponent*> RocketPulleyActivity::Heroes() const {
    std::vector<CharacterComponent*> heroes;
    if (!_characterParty) return heroes;
    for (CharacterComponent* hero : _characterParty->Characters())
        if (hero) heroes.push_back(hero);
    return heroes;
}

RocketPulleyActivity::CharacterComponent* RocketPulleyActivity::Leader() const {
    return _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
}

// Without a camera this gives the origin, which a caller can't tell from a camera that really
// stands there.
engine::Vector3 RocketPulleyActivity::MainCameraPosition() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform()->position() : engine::Vector3{};
}

// Tells whether actor holds held. The capturer is asked by name, so the answer relies on actor
// names being distinct within the level.
bool RocketPulleyActivity::IsCapturing(IActor* actor, IActor* held) {
    auto* capturer = actor && held ? actor->GetPerformer<ICapturer>() : nullptr;
    return capturer && capturer->IsCapturing(held->Name());
}

bool RocketPulleyActivity::IsBeingCaptured(IActor* actor) {
    auto* capturable = actor ? actor->GetPerformer<ICapturable>() : nullptr;
    return capturable && capturable->IsBeingCaptured();
}

// Finds who in the party is carrying an actor such as the rope or the wheel; null means that
// nobody is.
RocketPulleyActivity::CharacterComponent* RocketPulleyActivity::FirstHeroCapturing(
    IActor* held) const {
    if (!held) return nullptr;
    for (CharacterComponent* hero : Heroes())
        if (IsCapturing(hero->Actor(), held)) return hero;
    return nullptr;
}

// Compares names, not pointers. Two null actors don't count as the same.
bool RocketPulleyActivity::IsNamed(IActor* actor, IActor* other) const {
    return actor && other && actor->Name() == other->Name();
}

// An unset action gives an empty id instead of a crash; callers pass the id on without checking
// it.
std::string RocketPulleyActivity::ActionId(
    const PulleyRocketActivityConfig::ActionRef& action) const {
    return action ? action->Id() : std::string();
}

// --- hints
// ---------------------------------------------------------------------------------------------

void RocketPulleyActivity::StopAllSignals() {
    // Pauses every hint but keeps its registration, so StartSignal can bring single ones back. A
    // state can call this first and then start just the hints it needs.
    if (!_signaling) return;
    for (engine::Transform* target : {_wheelTransform.get(), _ropeTransform.get(),
                                      _poleTransform.get(), _poleWheelTransform.get()})
        if (target) _signaling->PauseSignaling(target);
    for (IActor* slot : {_pullSlot1Actor.get(), _pullSlot2Actor.get(), _pullSlot3Actor.get()})
        if (slot) _signaling->PauseSignaling(slot->Transform());
    for (CharacterComponent* hero : Heroes()) _signaling->PauseSignaling(hero);
}

void RocketPulleyActivity::StartSignal(engine::Object* target) {
    if (!_signaling || !target) return;
    // Signals at once and then resumes the repeating hint, so the player doesn't have to wait a
    // full interval for the first one.
    _signaling->SignalNow(target, true);
    _signaling->ResumeSignaling(target, false, false);
}

void RocketPulleyActivity::StartWheelSignal() {
    if (!_isWheelAttached) StartSignal(_wheelTransform.get());
}

// Hints at the place on the pole where the wheel goes, and like the wheel's own hint it ends once
// the wheel is attached.
void RocketPulleyActivity::StartWheelPositionSignal() {
    if (!_isWheelAttached) StartSignal(_poleWheelTransform.get());
}

void RocketPulleyActivity::StartRopeSignal() {
    if (!_isRopeAttached) StartSignal(_ropeTransform.get());
}

// The pole keeps its hint until both parts are on: with the wheel attached and the rope still
// missing, it is still signalled.
void RocketPulleyActivity::StartPoleSignal() {
    if (!(_isWheelAttached && _isRopeAttached)) StartSignal(_poleTransform.get());
}

void RocketPulleyActivity::StartVorboSlotSignal() {
    // Heroes are needed only once wheel and rope are both in place and at least one of the three
    // slots is empty.
    if (_slotsFilledCount >= 3 || !_isWheelAttached || !_isRopeAttached) return;
    for (CharacterComponent* hero : Heroes()) {
        IActor* actor = hero->Actor();
        if (actor && actor->GetPerformer<ICapturable>() && !IsBeingCaptured(actor))
            StartSignal(hero);
    }
}

// Points at the next slot to fill, which assumes that slots are filled in order: with one filled,
// the second is signalled. At three no slot matches and nothing happens.
void RocketPulleyActivity::StartSlotSignal() {
    IActor* slot = nullptr;
    if (_slotsFilledCount == 0) slot = _pullSlot1Actor.get();
    if (_slotsFilledCount == 1) slot = _pullSlot2Actor.get();
    if (_slotsFilledCount == 2) slot = _pullSlot3Actor.get();
    if (slot) StartSignal(slot->Transform());
}

using S = RocketPulleyActivity;
// The quoted keys are written separately from the members, so renaming a member doesn't rename its
// key. A field added to SetScene needs an entry here too if it is to be loaded as data.
ENGINE_REGISTER(
    RocketPulleyActivity, Levels::Activities::ActivityBase,
    "Tamblin.Activities.Rocket.RocketPulleyActivity", t.Field("_quibActorName", &S::_quibActorName);
    t.Field("_cowActorName", &S::_cowActorName); t.Field("_poleActorName", &S::_poleActorName);
    t.Field("_wheelActorName", &S::_wheelActorName); t.Field("_ropeActorName", &S::_ropeActorName);
    t.Field("_rocketActorName", &S::_rocketActorName);
    t.Field("_poleSlotActorName", &S::_poleSlotActorName);
    t.Field("_pullSlot1ActorName", &S::_pullSlot1ActorName);
    t.Field("_pullSlot2ActorName", &S::_pullSlot2ActorName);
    t.Field("_pullSlot3ActorName", &S::_pullSlot3ActorName);
    t.Field("_hitAnchorName", &S::_hitAnchorName); t.Field("_restAnchorName", &S::_restAnchorName);
    t.Field("_ropeHiddenAnchorName", &S::_ropeHiddenAnchorName);
    t.Field("_ropeShownAnchorName", &S::_ropeShownAnchorName);
    t.Field("_ropeDropLocationAnchorName", &S::_ropeDropLocationAnchorName);
    t.Field("_ropeDropAnchorName", &S::_ropeDropAnchorName);
    t.Field("_ropeStartAnchorName", &S::_ropeStartAnchorName);
    t.Field("_vorboStartAnchor", &S::_vorboStartAnchor);
    t.Field("_vorboModellerUI", &S::_vorboModellerUI);
    t.Field("_wheelTransform", &S::_wheelTransform); t.Field("_ropeTransform", &S::_ropeTransform);
    t.Field("_poleWheelTransform", &S::_poleWheelTransform);
    t.Field("_poleTransform", &S::_poleTransform);
    t.Field("_cowRestLookAtTransform", &S::_cowRestLookAtTransform);
    t.Field("_rocketMobSceneObject", &S::_rocketMobSceneObject);
    t.Field("_dragSelfAffordance", &S::_dragSelfAffordance);
    t.Field("_vorboStartAnchors", &S::_vorboStartAnchors);
    t.Inject("_interactionSystem", &S::_interactionSystem);
    t.Inject("_actorAnchorsRegistry", &S::_actorAnchorsRegistry);
    t.Inject("_touchInputService", &S::_touchInputService))

}  // namespace Tamblin::Activities::Rocket

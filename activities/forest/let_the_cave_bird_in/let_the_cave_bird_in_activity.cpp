/*
 * Drives a scripted door-and-bird activity as a state machine that Start fills, Activate enters or
 * resumes, and Deactivate leaves through Activity_Exit. Scenes advance by BirdWalk and
 * BirdAnimation, which call the next step when a walk or clip ends. Each pending step remembers
 * the value chain_ had when it was ordered; EndBirdChain raises that number, so steps of an
 * abandoned scene do nothing. Update carries the basket with the bird and pins heroes to their
 * door slots. Actors are looked up by name on activation, so the scene names must be filled in
 * before that.
 */
#include "activities/forest/let_the_cave_bird_in/let_the_cave_bird_in_activity.h"

#include "activities/forest/shared/forest_actor_operations.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/affordances/affordance.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::LetTheCaveBirdIn {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using Colliders = ::Game::Interaction::Actors::Colliders::CollidersProviderComponent;
constexpr float kSurpriseDelay = 0.5f;
const engine::Vector3 kAreaHintRotation{90, 0, 0};

// Built once and kept, because Update needs it as a string in every frame for each hero at a slot.
const std::string& GoToId() {
    static const std::string id(Levels::Characters::Consts::ActionGoTo);
    return id;
}
}  // namespace

// Copies the scene's names and references into the members. It looks nothing up itself; that
// happens in Start for the slot anchors and in GetActivityActors for the actors, so it has to be
// called before them.
void LetTheCaveBirdInActivity::SetScene(const Scene& s) {
    _doorActorName = s.door;
    _rockActorName = s.rock;
    _birdActorName = s.bird;
    _pushSlotActorName = s.pushSlot;
    _putRockPositionActorName = s.putRockPosition;
    _openDoorSlot1ActorName = s.openDoorSlot1;
    _openDoorSlot2ActorName = s.openDoorSlot2;
    _birdAnchors = s.birdAnchors;
    _vorboStartAnchors = s.vorboStartAnchors;
    _slotsAnchors = s.slotsAnchors;
    // A list that is too short gives empty names instead of a read past its end: with three names,
    // index 7 yields an empty string.
    auto name = [](const std::vector<std::string>& names, std::size_t i) {
        return i < names.size() ? names[i] : std::string();
    };
    // The order of the list is a contract with whoever fills the scene, and it is not the order in
    // which the bird visits the anchors. Inserting a name in the middle shifts every anchor after
    // it.
    _birdHideAnchor = name(s.birdAnchorNames, 0);
    _birdWelcomeAnchor_01 = name(s.birdAnchorNames, 1);
    _birdBeforeBasketAnchor = name(s.birdAnchorNames, 2);
    _birdWelcomeAnchor_02 = name(s.birdAnchorNames, 3);
    _birdDoorAnchor_01 = name(s.birdAnchorNames, 4);
    _birdDoorAnchor_02 = name(s.birdAnchorNames, 5);
    _birdReturnScareAnchor = name(s.birdAnchorNames, 6);
    _birdHitDoorAnchor = name(s.birdAnchorNames, 7);
    // These five follow the same order as the index in SlotAnchorTransform, so both places have to
    // change together.
    _slot01Anchor = name(s.slotAnchorNames, 0);
    _slot02Anchor = name(s.slotAnchorNames, 1);
    _resetVorboAnchor = name(s.slotAnchorNames, 2);
    _slotWait01Anchor = name(s.slotAnchorNames, 3);
    _slotWait02Anchor = name(s.slotAnchorNames, 4);
    _vorboModellerUI = s.modellerUI;
    _rockHideTransform = s.rockHide;
    _rockDoorOpenTransform = s.rockDoorOpen;
    _rockStartTransform = s.rockStart;
    _rockReference = s.rockReference;
    _rockEntryTrigger = s.rockEntryTrigger;
    _rockResetTrigger = s.rockResetTrigger;
    _basketHiddenTransform = s.basketHidden;
    _basketIdleTransform = s.basketIdle;
    _birdPeakCaptureTransform = s.birdPeakCapture;
    _birdCaptureBasket = s.basket;
    _rockVisualRef = s.rockVisual;
    _birdVfx = s.birdVfx;
    _rockSmashVfx = s.rockSmashVfx;
    _doorFrameVfx = s.doorFrameVfx;
    _doorBottomVfx = s.doorBottomVfx;
}

void LetTheCaveBirdInActivity::Start() {
    using S = CaveBirdState;
    using Self = LetTheCaveBirdInActivity;
    // Wraps a member function in a closure the state machine can call without knowing the class.
    auto bind = [this](void (Self::*m)()) { return [this, m] { (this->*m)(); }; };
    const auto intro = bind(&Self::Initialize_Start);
    const auto exit = bind(&Self::Activity_Exit);
    // The introduction is also the reactivation handler of the four later states, so coming back
    // to any of them replays it. Initialization has no such handler, because Activate enters it
    // directly while _firstActivation is set. All five share one exit, which therefore has to cope
    // with being called from any step.
    _fsm.AddState(S::Initialization, intro, {}, {}, {}, exit)
        .AddState(S::BirdEntry, bind(&Self::BirdEntry_Start), {}, {}, intro, exit)
        .AddState(S::ShowModeller, bind(&Self::ShowModeller_Start), {}, {}, intro, exit)
        .AddState(S::OpenDoor, bind(&Self::OpenDoor_Start), {}, {}, intro, exit)
        .AddState(S::BirdGoInside, bind(&Self::BirdGoInside_Start), {}, {}, intro, exit);
    _isFirstStartReward = true;
    _firstActivation = true;
    _slotsFilledCount = 0;
    // Looked up once here for Update, which reads them in every frame. An anchor that can't be
    // found stays null, and Update then skips its hero.
    _slot1AnchorTransform = SlotAnchorTransform(0);
    _slot2AnchorTransform = SlotAnchorTransform(1);
    // A null config is the mark for a failed load. Activate tests it and then starts no actors,
    // signals or states.
    if (!TryGetConfig(_activityConfig)) {
        _activityConfig = nullptr;
        GDebug::LogError("Invalid config", this);
    }
}

void LetTheCaveBirdInActivity::OnDestroy() {
    // Comes first, so a walk or clip that ends during the rest of the teardown finds an outdated
    // number and does nothing.
    EndBirdChain();
    activationSubscriptions_.clear();
    UnlockInputs();
    Super::OnDestroy();
}

// Maps 0 and 1 to the door slots, 2 to the reset anchor, and 3 and 4 to the waiting places; index
// 3, for instance, gives _slotWait01Anchor. Another index, a missing anchors component or a failed
// lookup gives null.
engine::Transform* LetTheCaveBirdInActivity::SlotAnchorTransform(int index) const {
    const std::string* names[] = {&_slot01Anchor, &_slot02Anchor, &_resetVorboAnchor,
                                  &_slotWait01Anchor, &_slotWait02Anchor};
    auto* anchors = _slotsAnchors.get();
    if (!anchors || index < 0 || index > 4) return nullptr;
    try {
        return anchors->GetNamedAnchorTransform(*names[index]);
    } catch (const std::exception& e) {
        GDebug::LogError(e.what(), this);
        return nullptr;
    }
}

// Falls back to the zero vector, so a caller can't tell a missing anchor from one at the origin.
// Use SlotAnchorTransform where that matters.
engine::Vector3 LetTheCaveBirdInActivity::SlotAnchorPosition(int index) const {
    auto* anchor = SlotAnchorTransform(index);
    return anchor ? anchor->position() : engine::Vector3{};
}

engine::Transform* LetTheCaveBirdInActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void LetTheCaveBirdInActivity::LockInputs() {
    if (_interactionSystem) _interactionSystem->Lock(kInputHold);
    if (_touchInputService) _touchInputService->Lock(kInputHold);
}

// Releases both holds, even where a scene took only one of them. This lets Activity_Exit and
// OnDestroy call it without knowing which scene was running.
void LetTheCaveBirdInActivity::UnlockInputs() {
    if (_touchInputService) _touchInputService->Unlock(kInputHold);
    if (_interactionSystem) _interactionSystem->Unlock(kInputHold);
}

void LetTheCaveBirdInActivity::Activate() {
    // Activated twice in a row, nothing is replayed.
    const bool wasActive = IsActive();
    // The old state is read before this call, since the base class is what marks the activity
    // active. Read afterwards, it couldn't tell a first call from a repeated one.
    Super::Activate();
    if (wasActive || !_activityConfig) return;
    // Brings back the button that Deactivate hid, but only if the drone had already been
    // introduced to the player.
    if (auto* drone = _vorboModellerUI.get(); drone && drone->WasShown()) drone->ShowButton(false);
    // Must precede the state change, because the first steps of a state already use the actors and
    // the door found here.
    ActivateAll();
    if (_firstActivation)
        _fsm.GoToState(CaveBirdState::Initialization);
    else
        _fsm.CallOnReactivate();
}

// The coroutines stop first, so none of them can go on while the scene is being reset. A hold that
// such a coroutine would have released is given back by Activity_Exit. The base call comes last,
// as IsActive decides whether there is anything to clean up.
void LetTheCaveBirdInActivity::Deactivate() {
    StopAllCoroutines();
    if (auto* drone = _vorboModellerUI.get()) drone->HideButton();
    if (IsActive()) {
        DeactivateAll();
        _fsm.CallOnDeactivate();
    }
    Super::Deactivate();
}

// Fills in the heroes on each activation but looks up only those scene actors that are still null.
// If six of the seven were found the first time, just the missing one is tried again. A failure is
// logged and leaves the field null, which is why users of these fields test them.
void LetTheCaveBirdInActivity::GetActivityActors() {
    if (_characterParty) _characterParty->GetAllVorbo(_zinni, _bunjo, _pibbo);
    const std::pair<IActor**, const std::string*> actors[] = {
        {&_doorActor, &_doorActorName},
        {&_rockActor, &_rockActorName},
        {&_birdActor, &_birdActorName},
        {&_pushSlotActor, &_pushSlotActorName},
        {&_putRockPositionActor, &_putRockPositionActorName},
        {&_openDoorSlot1Actor, &_openDoorSlot1ActorName},
        {&_openDoorSlot2Actor, &_openDoorSlot2ActorName}};
    for (const auto& [field, name] : actors) {
        if (*field) continue;
        IActor* found = nullptr;
        if (_level && _level->TryGetActor(*name, found) && found)
            *field = found;
        else
            GDebug::LogError("Unable to find actor: " + *name);
    }
}

void LetTheCaveBirdInActivity::ActivateAll() {
    // A flag of its own, paired with DeactivateAll, keeps signals and tap subscriptions from being
    // set up twice.
    if (_isActivated) return;
    _isActivated = true;
    _slotCapturedActor.clear();
    GetActivityActors();
    // The scene opens with the door wide open, so the introduction has something to slam. The door
    // actor must have been found by now, or the trigger goes nowhere.
    SetDoorTrigger("OpenDoorFull");
    SetupSignalling();
    // Emptied before the new ones are added, so that one tap doesn't reach the handler twice.
    activationSubscriptions_.clear();
    if (_rockActor)
        activationSubscriptions_.push_back(
            engine::Subscribe(_rockActor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                              ActorDelegate(this, &LetTheCaveBirdInActivity::OnActorTapped)));
    if (_birdActor)
        activationSubscriptions_.push_back(
            engine::Subscribe(_birdActor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                              ActorDelegate(this, &LetTheCaveBirdInActivity::BirdActorTapped)));
}

void LetTheCaveBirdInActivity::DeactivateAll() {
    // Without a matching ActivateAll there is nothing to undo, and the flag is lowered only after
    // the cleanup.
    if (!_isActivated) return;
    StopAllSounds();
    _slotCapturedActor.clear();
    DeactivateSignalling();
    activationSubscriptions_.clear();
    _isActivated = false;
}

// The single list of hint targets, so registering, pausing and unregistering work on the same
// objects. An entry is null when its actor or visual is missing, and each user skips it.
std::array<engine::Transform*, 3> LetTheCaveBirdInActivity::HintTargets() const {
    return {_rockVisualRef ? _rockVisualRef->transform() : nullptr,
            _pushSlotActor ? _pushSlotActor->Transform() : nullptr,
            _putRockPositionActor ? _putRockPositionActor->Transform() : nullptr};
}

void LetTheCaveBirdInActivity::SetupSignalling() {
    if (!_signaling) return;
    for (auto* target : HintTargets())
        if (target)
            _signaling->RegisterForAreaSignaling(target, kHintPeriod, false, nullptr,
                                                 kAreaHintRotation, SignalingKind::AreaPulse);
}

void LetTheCaveBirdInActivity::DeactivateSignalling() {
    if (!_signaling) return;
    for (auto* target : HintTargets())
        if (target) _signaling->UnregisterForSignaling(target);
}

void LetTheCaveBirdInActivity::StopAllSignals() {
    if (!_signaling) return;
    for (auto* target : HintTargets())
        if (target) _signaling->PauseSignaling(target);
}

// Position 0 is the push slot and position 2 the place for the rock. Any other value, 1 included,
// has no target and does nothing.
void LetTheCaveBirdInActivity::SignalSlotAt(int position) {
    IActor* place = position == 0   ? _pushSlotActor
                    : position == 2 ? _putRockPositionActor
                                    : nullptr;
    if (!place || !_signaling) return;
    _signaling->SignalNow(place->Transform(), true);
    _signaling->ResumeSignaling(place->Transform(), false, false);
}

void LetTheCaveBirdInActivity::SignalSpot() {
    if (_characterParty && _characterParty->HasPartyLeader())
        SignalSlotAt(_slotsFilledCount < 2 ? 0 : 2);
}

void LetTheCaveBirdInActivity::SignalRock() {
    auto* rock = _rockVisualRef ? _rockVisualRef->transform() : nullptr;
    if (!rock || !_signaling) return;
    _signaling->SignalNow(rock, true);
    _signaling->ResumeSignaling(rock, false, false);
}

// Sounds are started without keeping a handle, so they can only be stopped through their configs.
// A new sound for the bird, the door or the rock has to be added to this list, or it goes on
// playing after the activity is left.
void LetTheCaveBirdInActivity::StopAllSounds() {
    auto* c = _activityConfig;
    if (!c) return;
    for (auto* sound :
         {c->BirdOutOfCaveWalkSoundConfig.get(), c->DoorClosesSoundConfig.get(),
          c->BirdStartleSoundConfig.get(), c->BirdJumpSoundConfig.get(),
          c->BirdWalkToBasketSoundConfig.get(), c->BirdWalkToCaveDoorSoundConfig.get(),
          c->BirdKicksCaveDoorSoundConfig.get(), c->BirdWalkOutSoundConfig.get(),
          c->DoorOpenAttemptSoundConfig.get(), c->DoorHalfOpenSoundConfig.get(),
          c->DoorFullyOpenSoundConfig.get(), c->PlaceWedgeSoundConfig.get(),
          c->RockEntrySoundConfig.get()})
        if (sound) sound->StopSound();
}

void LetTheCaveBirdInActivity::Update() {
    // Runs before the basket and the heroes are placed, so a state change made in this frame
    // already counts for both.
    _fsm.Update();
    auto* basket = _birdCaptureBasket.get();
    auto* peak = _birdPeakCaptureTransform.get();
    // Written anew in each frame while the bird holds the basket. Code that wants to put it
    // elsewhere has to clear the flag first.
    if (_basketCapturedByBird && basket && peak)
        basket->transform()->SetPosition(peak->position() -
                                         engine::Vector3(0, kBasketBelowPeak, 0));
    // Heroes are pinned only while the door is being opened. In the other states an entry left in
    // the list has no effect.
    if (_slotCapturedActor.empty() || _fsm.CurrentStateName() != CaveBirdState::OpenDoor) return;
    for (const auto& holder : _slotCapturedActor) {
        auto* hero = holder.characterComponent;
        auto* actor = hero ? hero->Actor() : nullptr;
        // Index 1 means the first slot, and every other value is treated as the second.
        auto* slot =
            holder.slotIndex == 1 ? _slot1AnchorTransform.get() : _slot2AnchorTransform.get();
        if (!actor || !slot) continue;
        // The go-to action and the destination are cancelled before the hero is placed, as the
        // movement would otherwise keep pulling the hero off the slot between frames.
        InteractionFrameworkSilentExtensions::CancelActionSilent(actor, GoToId());
        if (auto* movement = hero->Movement()) movement->CancelDestination();
        actor->Transform()->SetPositionAndRotation(slot->position(), slot->rotation());
    }
}

// The animator is searched below the door's object on every call. If the actor or the animator is
// missing, the trigger is dropped without a message.
void LetTheCaveBirdInActivity::SetDoorTrigger(const char* trigger) {
    auto* object = _doorActor ? _doorActor->ActorObject() : nullptr;
    engine::Animator* animator = nullptr;
    if (object && (animator = object->GetComponentInChildren<engine::Animator>()))
        animator->SetTrigger(trigger);
}

void LetTheCaveBirdInActivity::PlayAtDoor(const Tamblin::Audio::SoundConfig* sound) {
    if (sound && _doorActor) sound->PlaySoundAtTransformAndForget(_doorActor->Transform());
}

void LetTheCaveBirdInActivity::PlayAtBird(const Tamblin::Audio::SoundConfig* sound) {
    if (sound && _birdActor) sound->PlaySoundAtTransformAndForget(_birdActor->Transform());
}

// Switches the capture affordance and the overlap collider together, so a slot that is off neither
// offers itself nor detects a hero. Without a config the collider is still switched.
void LetTheCaveBirdInActivity::PushSlotSetState(IActor* slot, bool on) {
    if (!slot) return;
    if (auto* affordance =
            _activityConfig ? _activityConfig->PushSlotCaptureAffordance.get() : nullptr)
        slot->SetAffordanceState(affordance->Id(), on);
    if (auto* object = slot->ActorObject())
        if (auto* colliders = object->GetComponentInChildren<Colliders>())
            colliders->SetOverlapCollider(on);
}

void LetTheCaveBirdInActivity::SetRockState(IActor* rock, bool on) {
    if (!rock) return;
    // Only the affordance is guarded. If setting it fails, the error is logged and the colliders
    // below are still brought into the wanted state.
    try {
        if (auto* capture = _activityConfig ? _activityConfig->CaptureAction.get() : nullptr)
            rock->SetAffordanceState(capture->Id(), on);
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("Failed to set rock state: ") + e.what(), this);
    }
    if (auto* object = rock->ActorObject())
        if (auto* colliders = object->GetComponentInChildren<Colliders>()) {
            if (on)
                colliders->ActivateAll();
            else
                colliders->DeactivateAll();
        }
}

void LetTheCaveBirdInActivity::MakeAllVorboSurprised(engine::Transform* target, bool force) {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters()) {
        auto* actor = hero ? hero->Actor() : nullptr;
        // A hero who is busy with an action is passed over unless force is set, so the reaction
        // doesn't break into it.
        if (actor && hero->Animation() && (force || !actor->IsPerformingAnyAction()))
            hero->Animation()->TriggerSurprise(target, kSurpriseDelay);
    }
}

void LetTheCaveBirdInActivity::MakeAllVorboUhOh() {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters()) {
        auto* actor = hero ? hero->Actor() : nullptr;
        auto* line = hero && hero->Audio() ? hero->Audio()->UhOh() : nullptr;
        if (actor && line && !actor->IsPerformingAnyAction()) line->PlayVorboVO(hero);
    }
}

// Sends the leader to the spot where the tapped actor stands now. The last argument is the speed
// multiplier that BirdWalk also passes, so 1 is the plain pace.
void LetTheCaveBirdInActivity::OnActorTapped(IActor* tapped) {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader || !tapped) return;
    ForestActorOperations::ActorGoToPosition(leader->Actor(), tapped->Transform()->position(), 1);
}

void LetTheCaveBirdInActivity::BirdActorTapped(IActor* actor) {
    if (actor && actor->Name() == _birdActorName)
        if (auto* vfx = _birdVfx.get()) vfx->Play();
}

// Hides the rock and moves it away as well, so neither its picture nor its body is left in the
// closing door. Activity_Exit switches the renderer on again.
void LetTheCaveBirdInActivity::HideRockInDoorway() {
    if (!_rockActor) return;
    if (auto* object = _rockActor->ActorObject())
        if (auto* renderer = object->GetComponentInChildren<engine::Renderer>())
            renderer->SetEnabled(false);
    if (auto* hide = _rockHideTransform.get())
        _rockActor->Transform()->SetPosition(hide->position());
}

// Puts the scene back to the state the introduction starts from, whichever step was interrupted:
// door open, rock wedged in it, bird at the inner door anchor, basket at its idle place. Since it
// can be called at any moment, each part is tested for null and handled on its own.
void LetTheCaveBirdInActivity::Activity_Exit() {
    UnlockInputs();
    // Comes before the bird's walk is cancelled, so that the cancellation can't be taken for an
    // arrival and start the next step.
    EndBirdChain();
    if (_birdActor) {
        InteractionFrameworkSilentExtensions::CancelActionSilent(_birdActor, GoToId());
        // The character and anchor lookups can throw. Catching it here lets the rest of the reset
        // run, so a missing anchor doesn't leave the drone or the rock in the wrong state.
        try {
            auto* bird = ForestActorOperations::GetActorCharacterComponent(_birdActor);
            if (auto* movement = bird->Movement()) movement->CancelDestination();
            // Without anchors the bird is given its own position, which leaves it where it is.
            _birdActor->Transform()->SetPosition(
                _birdAnchors ? _birdAnchors->GetNamedAnchorTransform(_birdDoorAnchor_02)->position()
                             : _birdActor->Transform()->position());
            if (auto* animation = bird->Animation()) animation->StopSad();
        } catch (const std::exception& e) {
            GDebug::LogError(e.what(), this);
        }
    }
    auto* goToTarget =
        _activityConfig ? _activityConfig->GoToTargetOnVirtualOverlapAffordance.get() : nullptr;
    for (auto* place : {_pushSlotActor, _putRockPositionActor}) {
        if (!place) continue;
        if (goToTarget) place->SetAffordanceState(goToTarget->Id(), false);
        place->CancelAllActions();
    }
    // Cleared before the basket is placed, or the next Update would carry it off again.
    _basketCapturedByBird = false;
    if (auto* basket = _birdCaptureBasket.get(); basket && _basketIdleTransform)
        basket->transform()->SetPosition(_basketIdleTransform->position());
    if (auto* drone = _vorboModellerUI.get()) {
        drone->CloseModal();
        drone->HideButton();
    }
    _pibboCapturedOpenDoorSlot = false;
    OpenDoor_Reset();
    SetRockState(_rockActor, false);
    // The stand-alone visual and the actor's own renderer take turns. Here the visual goes off and
    // the actor is shown again, set at the wedge position under the open door.
    if (auto* visual = _rockVisualRef.get()) visual->SetActive(false);
    if (_rockActor) {
        if (auto* object = _rockActor->ActorObject())
            if (auto* renderer = object->GetComponentInChildren<engine::Renderer>())
                renderer->SetEnabled(true);
        if (auto* wedge = _rockDoorOpenTransform.get()) {
            _rockActor->Transform()->SetPosition(wedge->position());
            _rockActor->Transform()->SetRotation(wedge->rotation());
        }
    }
    SetDoorTrigger("OpenDoorFull");
    _slotsFilledCount = 0;
    _slotCapturedActor.clear();
}

// Ends whatever the bird was doing. Resetting the two subscriptions covers arrivals and null
// events, but a clip's exit callback has no handle to drop and is stopped by the number alone: a
// callback ordered at 4 finds 5 and returns.
void LetTheCaveBirdInActivity::EndBirdChain() {
    ++chain_;
    birdArrival_.Reset();
    birdNullEvent_.Reset();
}

// Sends the bird to a named anchor and runs next on arrival. If the bird, the anchors, the config
// or the movement is missing, or a lookup throws, next is never called and the scene stops at this
// step.
void LetTheCaveBirdInActivity::BirdWalk(const std::string& anchor, bool quick,
                                        const Tamblin::Audio::SoundConfig* sound, Step next) {
    // Drops the arrival of the previous walk, so it can't fire for the new destination and run an
    // outdated step.
    birdArrival_.Reset();
    if (!_birdActor || !_birdAnchors || !_activityConfig) return;
    PlayAtBird(sound);
    try {
        const float speed = static_cast<float>(quick ? _activityConfig->BirdQuickSpeedMultiplier()
                                                     : _activityConfig->BirdSpeedMultiplier());
        ForestActorOperations::ActorGoToPosition(
            _birdActor, _birdAnchors->GetNamedAnchorTransform(anchor)->position(), speed);
        auto* movement = ForestActorOperations::GetActorCharacterComponent(_birdActor)->Movement();
        if (!movement) return;
        // A local copy, so the callback keeps the number from the moment of the order. Reading
        // chain_ itself on arrival would compare it with itself and always match.
        const int chain = chain_;
        birdArrival_ = movement->SubscribeOnDestinationReached(
            Quillmoth::Core::Delegate<>([this, chain, next, life = life()] {
                // The shared life record is asked first, because the activity may be gone by then
                // and chain_ is one of its members.
                if (!life->object || chain != chain_) return;
                // Has to come before the next step, which often orders another walk and fills
                // birdArrival_ again. Done afterwards, it would cancel the arrival of that new
                // walk.
                birdArrival_.Reset();
                (this->*next)();
            }));
    } catch (const std::exception& e) {
        GDebug::LogError(e.what(), this);
    }
}

// Plays a clip and runs next when it exits. The optional onNull runs at the clip's null event,
// which lies within the clip: putting the basket down, for example, releases it at that event and
// changes the state only at the exit.
void LetTheCaveBirdInActivity::BirdAnimation(const AnimationConfig* config, AnimStep next,
                                             Step onNull) {
    birdNullEvent_.Reset();
    using ::Game::Interaction::Actors::Animation::ActorAnimationComponent;
    ActorAnimationComponent* animation = nullptr;
    const int chain = chain_;
    // Subscribed before the clip is started, so an event early in the clip isn't missed. Without
    // an onNull step or an animation component there is no subscription, and only the exit moves
    // the scene on.
    if (onNull && _birdActor && _birdActor->TryGetComponentInChildren(animation))
        birdNullEvent_ =
            engine::Subscribe(animation, &ActorAnimationComponent::AddOnAnimNullEvent,
                              &ActorAnimationComponent::RemoveOnAnimNullEvent,
                              Quillmoth::Core::Delegate<>([this, chain, onNull, life = life()] {
                                  if (!life->object || chain != chain_) return;
                                  // Makes the null step run once per clip, even if the clip raises
                                  // the event again.
                                  birdNullEvent_.Reset();
                                  (this->*onNull)();
                              }));
    ForestActorOperations::PlayActorAnimation(
        _birdActor, config, 0, [this, chain, next, life = life()](AnimEventKind kind) {
            // Other event kinds are ignored, so the next step can't start while the clip is still
            // playing.
            if (!life->object || chain != chain_ || kind != AnimEventKind::Exit) return;
            (this->*next)(kind);
        });
}

// The touch service is registered as optional and may be null, which is why it is tested before
// each use. The strings are independent of the members: renaming a member leaves its registered
// name alone, while changing a string changes the name itself. A new scene reference has to be
// added both here and in SetScene.
ENGINE_REGISTER(
    LetTheCaveBirdInActivity, Levels::Activities::ActivityBase,
    "Tamblin.Activities.Forest.LetTheCaveBirdIn.LetTheCaveBirdInActivity",
    t.Inject("_interactionSystem", &LetTheCaveBirdInActivity::_interactionSystem);
    t.InjectOptional("_touchInputService", &LetTheCaveBirdInActivity::_touchInputService);
    t.Field("_doorActorName", &LetTheCaveBirdInActivity::_doorActorName);
    t.Field("_rockActorName", &LetTheCaveBirdInActivity::_rockActorName);
    t.Field("_birdActorName", &LetTheCaveBirdInActivity::_birdActorName);
    t.Field("_pushSlotActorName", &LetTheCaveBirdInActivity::_pushSlotActorName);
    t.Field("_putRockPositionActorName", &LetTheCaveBirdInActivity::_putRockPositionActorName);
    t.Field("_openDoorSlot1ActorName", &LetTheCaveBirdInActivity::_openDoorSlot1ActorName);
    t.Field("_openDoorSlot2ActorName", &LetTheCaveBirdInActivity::_openDoorSlot2ActorName);
    t.Field("_birdAnchors", &LetTheCaveBirdInActivity::_birdAnchors);
    t.Field("_vorboStartAnchors", &LetTheCaveBirdInActivity::_vorboStartAnchors);
    t.Field("_slotsAnchors", &LetTheCaveBirdInActivity::_slotsAnchors);
    t.Field("_birdHideAnchor", &LetTheCaveBirdInActivity::_birdHideAnchor);
    t.Field("_birdWelcomeAnchor_01", &LetTheCaveBirdInActivity::_birdWelcomeAnchor_01);
    t.Field("_birdBeforeBasketAnchor", &LetTheCaveBirdInActivity::_birdBeforeBasketAnchor);
    t.Field("_birdWelcomeAnchor_02", &LetTheCaveBirdInActivity::_birdWelcomeAnchor_02);
    t.Field("_birdDoorAnchor_01", &LetTheCaveBirdInActivity::_birdDoorAnchor_01);
    t.Field("_birdDoorAnchor_02", &LetTheCaveBirdInActivity::_birdDoorAnchor_02);
    t.Field("_birdReturnScareAnchor", &LetTheCaveBirdInActivity::_birdReturnScareAnchor);
    t.Field("_birdHitDoorAnchor", &LetTheCaveBirdInActivity::_birdHitDoorAnchor);
    t.Field("_slot01Anchor", &LetTheCaveBirdInActivity::_slot01Anchor);
    t.Field("_slot02Anchor", &LetTheCaveBirdInActivity::_slot02Anchor);
    t.Field("_resetVorboAnchor", &LetTheCaveBirdInActivity::_resetVorboAnchor);
    t.Field("_slotWait01Anchor", &LetTheCaveBirdInActivity::_slotWait01Anchor);
    t.Field("_slotWait02Anchor", &LetTheCaveBirdInActivity::_slotWait02Anchor);
    t.Field("_vorboModellerUI", &LetTheCaveBirdInActivity::_vorboModellerUI);
    t.Field("_rockHideTransform", &LetTheCaveBirdInActivity::_rockHideTransform);
    t.Field("_rockDoorOpenTransform", &LetTheCaveBirdInActivity::_rockDoorOpenTransform);
    t.Field("_rockStartTransform", &LetTheCaveBirdInActivity::_rockStartTransform);
    t.Field("_rockReference", &LetTheCaveBirdInActivity::_rockReference);
    t.Field("_rockEntryTrigger", &LetTheCaveBirdInActivity::_rockEntryTrigger);
    t.Field("_rockResetTrigger", &LetTheCaveBirdInActivity::_rockResetTrigger);
    t.Field("_basketHiddenTransform", &LetTheCaveBirdInActivity::_basketHiddenTransform);
    t.Field("_basketIdleTransform", &LetTheCaveBirdInActivity::_basketIdleTransform);
    t.Field("_birdPeakCaptureTransform", &LetTheCaveBirdInActivity::_birdPeakCaptureTransform);
    t.Field("_birdCaptureBasket", &LetTheCaveBirdInActivity::_birdCaptureBasket);
    t.Field("_rockVisualRef", &LetTheCaveBirdInActivity::_rockVisualRef);
    t.Field("_birdVfx", &LetTheCaveBirdInActivity::_birdVfx);
    t.Field("_rockSmashVfx", &LetTheCaveBirdInActivity::_rockSmashVfx);
    t.Field("_doorFrameVfx", &LetTheCaveBirdInActivity::_doorFrameVfx);
    t.Field("_doorBottomVfx", &LetTheCaveBirdInActivity::_doorBottomVfx))

}  // namespace Tamblin::Activities::Forest::LetTheCaveBirdIn

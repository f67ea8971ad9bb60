// The bird's scenes around the door task: the introduction, the basket brought back, the hint
// drone, and the celebration with the bird going in and hiding.
#include "activities/forest/let_the_cave_bird_in/let_the_cave_bird_in_activity.h"
#include "activities/forest/shared/forest_actor_operations.h"
#include "core/util/g_debug.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/affordance.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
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
// Both slam scenes wait this long between the CloseDoor trigger and the bird's startle, so the
// bird reacts to a door that is already moving.
constexpr float kDoorSlamSeconds = 0.8f;
// Taken off the z of each hero's own position, so a hero at z 12 is sent to z 7 while x and y stay
// as they are.
constexpr float kCelebrationStepBack = 5;

// A lookup that throws is logged and comes back as null, so callers only have to test the pointer
// and a scene goes on without the mood change.
Levels::Characters::Animation::CharacterAnimationComponent* AnimationOf(
    const ::Game::Interaction::Actors::IActor* actor) {
    try {
        return ForestActorOperations::GetActorCharacterComponent(actor)->Animation();
    } catch (const std::exception& e) {
        GDebug::LogError(e.what());
        return nullptr;
    }
}
}  // namespace

// Initialization.

void LetTheCaveBirdInActivity::Initialize_Start() {
    // Has to run before chain_ is read below. It raises the number, and a coroutine started with
    // the old one would take itself for an abandoned run and stop after the walk.
    EndBirdChain();
    Initialize_FirstPositions(chain_).Forget();
}

engine::Task<> LetTheCaveBirdInActivity::Initialize_FirstPositions(int chain) {
    // Kept across the await, because the activity can be destroyed while the heroes are walking.
    // No member may be touched after the wait until this reference has been tested.
    engine::Ref<LetTheCaveBirdInActivity> self(this);
    if (_interactionSystem) _interactionSystem->Lock(kInputHold);
    // Only the first introduction walks the heroes to their start anchors. When a later activation
    // replays it, they stay where they are and the bird starts at once.
    if (_firstActivation)
        co_await ForestActorOperations::WalkHeroesToAnchors(
            _characterParty.get(), _vorboStartAnchors.get(), ActivableCancelToken());
    if (!self) co_return;
    // Released before the chain is compared, so a run that was left during the walk still gives
    // back the hold it took.
    if (_interactionSystem) _interactionSystem->Unlock(kInputHold);
    // Left meanwhile: the next activation plays the introduction afresh.
    if (chain != chain_ || !IsActive()) co_return;
    Initialize_BirdIntro();
}

void LetTheCaveBirdInActivity::Initialize_BirdIntro() {
    Initialize_BackToReachedEndpoint01();
}

// From here the scene is a row of small steps. BirdWalk and BirdAnimation take the member to run
// next as an argument, so the order of the scene is read from those arguments. A walk that can't
// be started never calls its next step, and the scene rests there.
void LetTheCaveBirdInActivity::Initialize_BackToReachedEndpoint01() {
    BirdWalk(_birdReturnScareAnchor, false, _activityConfig->BirdOutOfCaveWalkSoundConfig.get(),
             &LetTheCaveBirdInActivity::Initialize_BackToReachedStart02);
}

void LetTheCaveBirdInActivity::Initialize_BackToReachedStart02() {
    Initialize_DoorSlams(chain_).Forget();
}

// The chain number is passed in by value, so that after the delay it can be compared with the
// current chain_. If the scene was left during the 0.8 seconds, the numbers differ and the startle
// is dropped.
engine::Task<> LetTheCaveBirdInActivity::Initialize_DoorSlams(int chain) {
    engine::Ref<LetTheCaveBirdInActivity> self(this);
    PlayAtDoor(_activityConfig->DoorClosesSoundConfig.get());
    if (auto* vfx = _doorFrameVfx.get()) vfx->Play();
    SetDoorTrigger("CloseDoor");
    // The rock is taken out of the doorway in the same call that triggers the closing, so the door
    // doesn't swing through it.
    HideRockInDoorway();
    co_await engine::Task<>::Delay(kDoorSlamSeconds);
    // The reference is tested first because chain_ is itself a member and can't be read once the
    // activity is gone.
    if (!self || chain != chain_) co_return;
    PlayAtBird(_activityConfig->BirdStartleSoundConfig.get());
    BirdAnimation(_activityConfig->BirdShockAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::Initialize_ResumeRestart);
    // Passing false leaves heroes alone who are in the middle of an action; only idle ones look
    // surprised.
    MakeAllVorboSurprised(_birdActor ? _birdActor->Transform() : nullptr, false);
}

// The event kind needs no look here or in the other clip steps, as BirdAnimation passes on nothing
// but Exit.
void LetTheCaveBirdInActivity::Initialize_ResumeRestart(AnimEventKind) {
    BirdWalk(_birdHitDoorAnchor, true, _activityConfig->BirdWalkToCaveDoorSoundConfig.get(),
             &LetTheCaveBirdInActivity::Initialize_HitDoor);
}

void LetTheCaveBirdInActivity::Initialize_HitDoor() {
    PlayAtBird(_activityConfig->BirdKicksCaveDoorSoundConfig.get());
    BirdAnimation(_activityConfig->birdKnockAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::Initialize_ResumeRestart02);
}

void LetTheCaveBirdInActivity::Initialize_ResumeRestart02(AnimEventKind) {
    if (!IsActive()) return;
    PlayAtBird(_activityConfig->BirdJumpSoundConfig.get());
    BirdAnimation(_activityConfig->birdJumpAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::Initialize_ResumeRestart03);
}

// Plays the jump clip a second time, without the sound. Two steps are needed because a step can
// only follow the end of one clip.
void LetTheCaveBirdInActivity::Initialize_ResumeRestart03(AnimEventKind) {
    if (!IsActive()) return;
    BirdAnimation(_activityConfig->birdJumpAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::Initialize_ResumeRestart04);
}

void LetTheCaveBirdInActivity::Initialize_ResumeRestart04(AnimEventKind) {
    BirdWalk(_birdBeforeBasketAnchor, true, _activityConfig->BirdWalkToBasketSoundConfig.get(),
             &LetTheCaveBirdInActivity::Initialize_BackToBasket);
}

void LetTheCaveBirdInActivity::Initialize_BackToBasket() {
    // No sound is given for this last stretch; PlayAtBird ignores null.
    BirdWalk(_birdWelcomeAnchor_02, true, nullptr,
             &LetTheCaveBirdInActivity::Initialize_BasketReached);
}

void LetTheCaveBirdInActivity::Initialize_BasketReached() {
    if (auto* animation = AnimationOf(_birdActor)) animation->DoSad();
    // Cleared only once the whole introduction has played. If the player leaves halfway it is
    // still true, so the next Activate enters Initialization again and the heroes are walked to
    // their anchors once more.
    _firstActivation = false;
    _fsm.GoToState(CaveBirdState::ShowModeller);
}

// BirdEntry.

void LetTheCaveBirdInActivity::BirdEntry_Start() {
    // From now on Update places the basket under the bird's peak in each frame, so the bird
    // appears to carry it through both walks.
    _basketCapturedByBird = true;
    BirdWalk(_birdWelcomeAnchor_01, false, nullptr,
             &LetTheCaveBirdInActivity::BirdEntry_ReachedEndpoint01);
    // Prepares the rock for the new round while the bird is still walking: the actor waits at the
    // hide point, the separate visual is shown and the reference object is switched off.
    if (_rockActor && _rockHideTransform)
        _rockActor->Transform()->SetPosition(_rockHideTransform->position());
    if (auto* visual = _rockVisualRef.get()) visual->SetActive(true);
    if (auto* reference = _rockReference.get()) reference->SetActive(false);
}

void LetTheCaveBirdInActivity::BirdEntry_ReachedEndpoint01() {
    BirdWalk(_birdWelcomeAnchor_02, false, _activityConfig->BirdWalkToBasketSoundConfig.get(),
             &LetTheCaveBirdInActivity::BirdEntry_BirdWelcomeReached);
}

void LetTheCaveBirdInActivity::BirdEntry_BirdWelcomeReached() {
    // Two callbacks serve one clip. The last argument runs at the clip's null event, when the bird
    // lets go of the basket, and the one before it runs when the clip exits.
    BirdAnimation(_activityConfig->BirdPutDownAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::BirdEntry_PlaceBasketDown,
                  &LetTheCaveBirdInActivity::BirdEntry_BasketDropoff);
}

void LetTheCaveBirdInActivity::BirdEntry_BasketDropoff() {
    // The flag goes first. While it is set, Update would move the basket back under the peak in
    // the next frame and undo the position set here.
    _basketCapturedByBird = false;
    if (auto* basket = _birdCaptureBasket.get(); basket && _basketIdleTransform)
        basket->transform()->SetPosition(_basketIdleTransform->position());
}

void LetTheCaveBirdInActivity::BirdEntry_PlaceBasketDown(AnimEventKind) {
    // A clip without its grip event still leaves the basket on the ground.
    if (_basketCapturedByBird) BirdEntry_BasketDropoff();
    MakeAllVorboUhOh();
    if (auto* animation = AnimationOf(_birdActor)) animation->DoSad();
    _fsm.GoToState(CaveBirdState::ShowModeller);
}

// ShowModeller.

void LetTheCaveBirdInActivity::ShowModeller_Start() {
    auto* drone = _vorboModellerUI.get();
    // Once the drone has been shown, later rounds pass straight to OpenDoor without the input
    // hold, the spoken line or the waits.
    if (drone && drone->WasShown()) {
        drone->ShowButton(true);
        _fsm.GoToState(CaveBirdState::OpenDoor);
        return;
    }
    // WaitAndShowModeler gives this hold back on both of its ways out. If Deactivate stops the
    // coroutine midway, UnlockInputs in Activity_Exit does it instead.
    if (_touchInputService) _touchInputService->Lock(kInputHold);
    StartCoroutine(WaitAndShowModeler());
}

engine::Routine LetTheCaveBirdInActivity::WaitAndShowModeler() {
    auto* camera = MainCameraTransform();
    // The first round adds 0.25 and 4 seconds for the leader's turn and line, so the button comes
    // after 5.25 seconds. Later rounds take this part out and wait only the 1 second below.
    if (_isFirstStartReward) {
        auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
        if (leader && camera)
            if (auto* movement = leader->Movement())
                movement->RotateTowardPosition(camera->position());
        co_await engine::WaitForSeconds{0.25f};
        // Fetched again because the party may have another leader, or none, after the wait.
        leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
        if (auto* line = leader && leader->Audio() ? leader->Audio()->ProblemToSolve() : nullptr)
            line->PlayVorboVO(leader);
        co_await engine::WaitForSeconds{4};
    }
    if (!IsActive()) {
        if (_touchInputService) _touchInputService->Unlock(kInputHold);
        co_return;
    }
    if (_zinni && camera)
        if (auto* movement = _zinni->Movement()) movement->RotateTowardPosition(camera->position());
    co_await engine::WaitForSeconds{1};
    if (_touchInputService) _touchInputService->Unlock(kInputHold);
    if (IsActive()) ShowModeller_ShowModeler();
}

void LetTheCaveBirdInActivity::ShowModeller_ShowModeler() {
    if (auto* drone = _vorboModellerUI.get()) drone->ShowButton(false);
    _fsm.GoToState(CaveBirdState::OpenDoor);
}

// BirdGoInside.

void LetTheCaveBirdInActivity::BirdGoInside_Start() {
    if (auto* animation = AnimationOf(_birdActor)) animation->StopSad();
    auto* goToTarget =
        _activityConfig ? _activityConfig->GoToTargetOnVirtualOverlapAffordance.get() : nullptr;
    for (auto* place : {_pushSlotActor, _putRockPositionActor}) {
        if (!place) continue;
        // The capture and go-to affordances are switched off before the running actions are
        // cancelled, so the places no longer invite a hero when the old actions end.
        PushSlotSetState(place, false);
        if (goToTarget) place->SetAffordanceState(goToTarget->Id(), false);
        place->CancelAllActions();
    }
    StartCoroutine(BirdGoInside_Celebration());
}

// Runs beside the bird's own steps and doesn't wait for them. The bird's clip and the leader's
// line start after 0.5 seconds, and the party celebrates 3 seconds later. The interaction hold
// ends then, 3.5 seconds in; if the activity is left earlier, Activity_Exit releases it.
engine::Routine LetTheCaveBirdInActivity::BirdGoInside_Celebration() {
    if (auto* drone = _vorboModellerUI.get()) {
        drone->CloseModal();
        drone->HideButton();
    }
    const std::string goTo(Levels::Characters::Consts::ActionGoTo);
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            auto* actor = hero ? hero->Actor() : nullptr;
            if (!actor) continue;
            // Old orders are cleared before the step back is given below. Cancelling the
            // destination afterwards would also drop the new walk.
            InteractionFrameworkSilentExtensions::CancelActionSilent(actor, goTo);
            auto* movement = hero->Movement();
            if (movement) movement->CancelDestination();
            if (auto* animation = hero->Animation()) {
                animation->LetGoOfDoor();
                animation->SetManualOverride(false);
            }
            actor->SetAllActionsLocked(false);
            // The door is needed as the target to look at, so without it the heroes stay where
            // they are. The walks are not awaited, and all heroes step back at the same time.
            if (movement && _doorActor)
                movement
                    ->GoToPositionAsyncThenLookAt(
                        hero->transform()->position() - engine::Vector3(0, 0, kCelebrationStepBack),
                        _doorActor->Transform(), {}, 1)
                    .Forget();
        }
    co_await engine::WaitForSeconds{0.5f};
    BirdAnimation(_activityConfig->birdCelebrateAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::BirdGoInside_TriggerEntrySequence);
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (auto* line = leader && leader->Audio() ? leader->Audio()->ProblemSolved() : nullptr)
        line->PlayVorboVO(leader);
    co_await engine::WaitForSeconds{3};
    if (_characterParty)
        _characterParty->AllVorbosCelebrate(nullptr, Levels::Activities::CelebrationKind::Large);
    if (_interactionSystem) _interactionSystem->Unlock(kInputHold);
}

// The put-down clip also serves for picking up: here its null event attaches the basket to the
// bird instead of releasing it.
void LetTheCaveBirdInActivity::BirdGoInside_TriggerEntrySequence(AnimEventKind) {
    BirdAnimation(_activityConfig->BirdPutDownAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::BirdGoInside_PlaceBasketDown,
                  &LetTheCaveBirdInActivity::BirdGoInside_BasketPickup);
}

void LetTheCaveBirdInActivity::BirdGoInside_BasketPickup() {
    _basketCapturedByBird = true;
}

void LetTheCaveBirdInActivity::BirdGoInside_PlaceBasketDown(AnimEventKind) {
    // A clip without its grip event still hands the basket over.
    _basketCapturedByBird = true;
    BirdWalk(_birdDoorAnchor_01, false, nullptr,
             &LetTheCaveBirdInActivity::BirdGoInside_ReachedEndpoint01);
}

void LetTheCaveBirdInActivity::BirdGoInside_ReachedEndpoint01() {
    BirdWalk(_birdDoorAnchor_02, false, nullptr,
             &LetTheCaveBirdInActivity::BirdGoInside_ReachedEndpoint02);
}

void LetTheCaveBirdInActivity::BirdGoInside_ReachedEndpoint02() {
    // The carrying ends before the basket is moved to its hidden place, as Update would otherwise
    // pull it back under the bird. The bird then returns without it.
    _basketCapturedByBird = false;
    if (auto* basket = _birdCaptureBasket.get(); basket && _basketHiddenTransform)
        basket->transform()->SetPosition(_basketHiddenTransform->position());
    BirdWalk(_birdDoorAnchor_01, false, nullptr,
             &LetTheCaveBirdInActivity::BirdGoInside_BackToReachedEndpoint01);
}

void LetTheCaveBirdInActivity::BirdGoInside_BackToReachedEndpoint01() {
    BirdWalk(_birdReturnScareAnchor, true, nullptr,
             &LetTheCaveBirdInActivity::BirdGoInside_BackToReachedStart02);
}

void LetTheCaveBirdInActivity::BirdGoInside_BackToReachedStart02() {
    BirdGoInside_DoorCloses(chain_).Forget();
}

// Repeats the slam of the introduction with two differences: the count of filled slots starts
// over, and the heroes are not made to look surprised.
engine::Task<> LetTheCaveBirdInActivity::BirdGoInside_DoorCloses(int chain) {
    engine::Ref<LetTheCaveBirdInActivity> self(this);
    HideRockInDoorway();
    PlayAtDoor(_activityConfig->DoorClosesSoundConfig.get());
    if (auto* vfx = _doorFrameVfx.get()) vfx->Play();
    SetDoorTrigger("CloseDoor");
    // With the count back at zero, SignalSpot points at the push slot again instead of the place
    // for the rock.
    _slotsFilledCount = 0;
    co_await engine::Task<>::Delay(kDoorSlamSeconds);
    if (!self || chain != chain_) co_return;
    PlayAtBird(_activityConfig->BirdStartleSoundConfig.get());
    BirdAnimation(_activityConfig->BirdShockAnimationConfig.get(),
                  &LetTheCaveBirdInActivity::BirdGoInside_ResumeRestart);
}

void LetTheCaveBirdInActivity::BirdGoInside_ResumeRestart(AnimEventKind) {
    BirdWalk(_birdWelcomeAnchor_01, true, nullptr,
             &LetTheCaveBirdInActivity::BirdGoInside_BackToReachedStart03);
}

void LetTheCaveBirdInActivity::BirdGoInside_BackToReachedStart03() {
    BirdWalk(_birdHideAnchor, true, _activityConfig->BirdWalkOutSoundConfig.get(),
             &LetTheCaveBirdInActivity::BirdGoInside_BackToReachedRest);
}

void LetTheCaveBirdInActivity::BirdGoInside_BackToReachedRest() {
    // Later rounds skip the leader's opening line in WaitAndShowModeler.
    _isFirstStartReward = false;
    if (auto* reference = _rockReference.get()) reference->SetActive(true);
    // Closes the circle: the bird has hidden and now comes back with the basket, so the task can
    // be played again without the introduction.
    _fsm.GoToState(CaveBirdState::BirdEntry);
}

}  // namespace Tamblin::Activities::Forest::LetTheCaveBirdIn

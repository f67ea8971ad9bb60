/*
 * Connects the rocket puzzle's round model to heroes, launch button, cameras and effects. Activate
 * subscribes to the model, pieces, slots, heroes and button, and Deactivate takes that apart
 * again. Taps send heroes to fetch pieces or carry them to slots, while capture events drive the
 * carrying animations. Once the slots are full, PressLaunchButton leads to StartLaunchSequence,
 * the model's countdown, OnRocketCountdownEnded and WaitAndRestartActivity, which loads the next
 * round through RestartActivity. That chain locks the button, the level and the tap overrides at
 * its start and gives them back in steps, so a change to one end needs a matching change to the
 * other.
 */
#include "activities/rocket/blast_off/blast_off_activity.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "activities/rocket/blast_off/blast_off.h"
#include "activities/rocket/blast_off/blast_off_activity_view.h"
#include "activities/rocket/blast_off/shape_controller.h"
#include "activities/rocket/blast_off/slot_controller.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/canvas.h"
#include "interaction/actors/actor.h"
#include "interaction/extensions/interaction_framework_actor_extensions.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/animation/looking_controller.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_gatherer_controller.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"
#include "levels/level/i_level_view.h"
#include "levels/minigames/sorting_heroes.h"

namespace Tamblin::Activities::Rocket::BlastOff {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind;
using ::Game::Levels::MiniGames::SortingHeroes;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using Handler = Quillmoth::Core::Delegate<>;
using CelebrationKind = ::Tamblin::Levels::Activities::CelebrationKind;
using Extensions = ::Game::Interaction::Extensions::InteractionFrameworkActorExtensions;

const int kTakeOffId = engine::Animator::StringToHash("TakeOff");
const int kEmergeId = engine::Animator::StringToHash("Emerge");

// Null for a missing hero as well as for one that can't carry, so callers need a single test.
ICapturer* CapturerOf(const ::Game::Interaction::Actors::IActor* hero) {
    return hero ? hero->GetPerformer<ICapturer>() : nullptr;
}

engine::Transform* HintTargetOf(const PieceController* piece) {
    auto* actor = piece ? piece->PieceActor() : nullptr;
    return actor ? actor->Transform() : nullptr;
}

// The held object lets go: its actions cancelled and locked for a while, its turn undone.
void DropHeld(::Game::Interaction::Actors::IActor* held, float lockSeconds) {
    // Lets callers pass Captured() straight in without checking it.
    if (!held) return;
    held->CancelAllActions();
    Extensions::SetAllActionsLockedForInterval(held, lockSeconds, {});
    if (auto* t = held->Transform()) t->SetRotation(engine::Quaternion::identity());
}
}  // namespace

void BlastOffActivity::SetScene(const Scene& s) {
    view = s.view;
    _blastOff = s.model;
    rocketAnchorTrigger = s.rocketAnchorTrigger;
    anchors.assign(s.anchors.begin(), s.anchors.end());
    _kioskSignalTransform = s.kioskSignal;
    _launchButton = s.launchButton;
    _launchButtonSignalingRoot = s.launchButtonSignalingRoot;
    _launchButtonAnimator = s.launchButtonAnimator;
    _buttonPusherAnchor = s.buttonPusherAnchor;
    _buttonParticles = s.buttonParticles;
    _rocketTranform = s.rocket;
    rocketAnimator = s.rocketAnimator;
    takeOffParticles = s.takeOffParticles;
}

void BlastOffActivity::SetSystems(std::shared_ptr<ILevelInteractionSystem> interaction,
                                  std::shared_ptr<ILevelView> levelView,
                                  std::shared_ptr<ICharacterVisibilitySystem> visibility) {
    _interactionSystem = std::move(interaction);
    _levelView = std::move(levelView);
    _visibilitySystem = std::move(visibility);
}

// The tap override lives on the heroes and not in activationSubscriptions_, so it has to be taken
// back separately, or the heroes would keep a delegate to a destroyed object.
void BlastOffActivity::OnDestroy() {
    activationSubscriptions_.clear();
    UnregisterVorboOverrideTapBehavior();
    Super::OnDestroy();
}

std::vector<PieceController*> BlastOffActivity::Pieces() const {
    auto* model = _blastOff.get();
    return model ? model->Pieces() : std::vector<PieceController*>{};
}

std::vector<SlotController*> BlastOffActivity::Slots() const {
    auto* model = _blastOff.get();
    return model ? model->Slots() : std::vector<SlotController*>{};
}

// Looked up on each call, because the current camera changes during a launch. Null without a
// camera system or a main camera.
engine::Transform* BlastOffActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void BlastOffActivity::ShowHomeButton(bool show) const {
    if (!_levelView) return;
    if (show)
        _levelView->ShowHomeButton();
    else
        _levelView->HideHomeButton();
}

// Either system may be absent. The launch locks both through here, but WaitAndRestartActivity
// unlocks them one by one, as the heroes' visibility is released earlier than the touch input.
void BlastOffActivity::LockLevel(bool locked) const {
    if (_interactionSystem) {
        if (locked)
            _interactionSystem->Lock();
        else
            _interactionSystem->Unlock();
    }
    if (_visibilitySystem) {
        if (locked)
            _visibilitySystem->Lock();
        else
            _visibilitySystem->Unlock();
    }
}

// Everything is subscribed and registered for hints before model->Activate starts the first round,
// so nothing the round raises is missed. A bad config ends the method early with _blastOffConfig
// unset, and Deactivate uses that to tell there is little to undo. A missing model is treated as a
// broken scene and throws.
void BlastOffActivity::Activate() {
    Super::Activate();
    BlastOffActivityConfig* config = nullptr;
    if (!TryGetConfig(config)) {
        GDebug::LogError("Invalid config", this);
        return;
    }
    _blastOffConfig = config;
    auto* model = _blastOff.get();
    if (!model) throw std::logic_error("Blast off: no round model");
    // The model plays its sounds from this config, so it gets it before it is activated.
    model->Initialize(config);
    // All later subscriptions go into this one list, so clearing it in Deactivate or OnDestroy
    // drops them together, and activating twice doesn't double them.
    activationSubscriptions_.clear();
    auto& subs = activationSubscriptions_;
    subs.push_back(model->OnRocketCountdownEnded.Subscribe(
        Handler(this, &BlastOffActivity::OnRocketCountdownEnded)));
    subs.push_back(
        model->OnPiecePlacedCorrectly.Subscribe(Handler(this, &BlastOffActivity::OnPiecePlaced)));
    subs.push_back(model->OnPieceCapturedByVorbo.Subscribe(
        Handler(this, &BlastOffActivity::OnPieceCaptureByVorbo)));
    if (auto* gatherer = rocketAnchorTrigger.get()) {
        subs.push_back(engine::Subscribe(
            gatherer, &Gatherer::AddOnCharacterInPosition, &Gatherer::RemoveOnCharacterInPosition,
            Gatherer::OnCharacterInPositionHandler(
                this, &BlastOffActivity::OnCharacterInRocketLaunchPosition)));
        subs.push_back(
            engine::Subscribe(gatherer, &Gatherer::AddOnCharacterOutOfPosition,
                              &Gatherer::RemoveOnCharacterOutOfPosition,
                              Gatherer::OnCharacterOutOfPositionHandler(
                                  this, &BlastOffActivity::OnCharacterOutOfRocketLaunchPosition)));
    }
    // The piece's capture events are followed here for the carrier's animation; the model follows
    // the same captures through the piece's own events for its hints.
    for (auto* piece : Pieces()) {
        auto* actor = piece ? piece->PieceActor() : nullptr;
        if (!actor) continue;
        subs.push_back(engine::Subscribe(actor, &Actor::AddOnActorTapped,
                                         &Actor::RemoveOnActorTapped,
                                         ActorDelegate(this, &BlastOffActivity::OnPieceTapped)));
        subs.push_back(engine::Subscribe(
            actor, &Actor::AddOnActorCapturedStarted, &Actor::RemoveOnActorCapturedStarted,
            ActorDelegate(this, &BlastOffActivity::OnVorboHoldingShape)));
        subs.push_back(engine::Subscribe(
            actor, &Actor::AddOnActorCapturedEnded, &Actor::RemoveOnActorCapturedEnded,
            ActorDelegate(this, &BlastOffActivity::OnVorboDroppingShape)));
        if (_signaling)
            _signaling->RegisterForSignaling(actor->Transform(), SignalingKind::LiftAndWobble,
                                             kHintSeconds, true, nullptr, 0, 0);
    }
    for (auto* slot : Slots()) {
        auto* actor = slot ? slot->SlotActor() : nullptr;
        if (!actor) continue;
        // The model subscribes to the same taps in its own Activate. It makes the pieces pulse
        // when none is carried, while the handler here moves a leader who is carrying one.
        subs.push_back(engine::Subscribe(actor, &Actor::AddOnActorTapped,
                                         &Actor::RemoveOnActorTapped,
                                         ActorDelegate(this, &BlastOffActivity::OnSlotTapped)));
        if (_signaling)
            _signaling->RegisterForSignaling(actor->Transform(), SignalingKind::PunchScale,
                                             kHintSeconds, false);
    }
    // Every hero reports here, since any of them may be carrying a piece and need turning back to
    // the camera after a walk or a drag.
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            if (auto* movement = hero->Movement())
                subs.push_back(movement->SubscribeOnDestinationReached(
                    Handler(this, &BlastOffActivity::OnVorboDestinationReached)));
            if (auto* actor = hero->Actor()) {
                subs.push_back(
                    engine::Subscribe(actor, &Actor::AddOnDragEnded, &Actor::RemoveOnDragEnded,
                                      Handler(this, &BlastOffActivity::OnVorboDragEnded)));
                subs.push_back(
                    engine::Subscribe(actor, &Actor::AddOnDragStarted, &Actor::RemoveOnDragStarted,
                                      Handler(this, &BlastOffActivity::OnVorboDragStarted)));
            }
        }
    if (auto* button = _launchButton.get()) {
        subs.push_back(
            engine::Subscribe(button, &Actor::AddOnActorTapped, &Actor::RemoveOnActorTapped,
                              ActorDelegate(this, &BlastOffActivity::OnLaunchButtonTapped)));
        // The button may still be locked from an earlier launch, and OnLaunchButtonTapped ignores
        // a locked one.
        button->Unlock();
    }
    if (_signaling && _launchButtonSignalingRoot)
        _signaling->RegisterForSignaling(_launchButtonSignalingRoot.get(),
                                         SignalingKind::PunchScale, kHintSeconds, false,
                                         config->LaunchButtonSignalSound());
    model->Activate();
    // Comes after model->Activate so that the button reflects the new round's slots and not the
    // last one's.
    UpdateLaunchButtonVisualState();
    RegisterVorboOverrideTapBehavior();
    // Completion is reported as soon as the activity starts, without waiting for a launch.
    if (_activityCompleted) _activityCompleted->SetActivityCompleted();
}

// Undoes Activate. The subscriptions go first, so nothing raised by the clean-up below comes back
// into this class. Without _blastOffConfig the activation never got through, and the rest is
// skipped.
void BlastOffActivity::Deactivate() {
    Super::Deactivate();
    activationSubscriptions_.clear();
    if (!_blastOffConfig) return;
    if (_signaling) {
        for (auto* piece : Pieces()) _signaling->UnregisterForSignaling(HintTargetOf(piece));
        for (auto* slot : Slots())
            if (auto* actor = slot ? slot->SlotActor() : nullptr)
                _signaling->UnregisterForSignaling(actor->Transform());
    }
    // Heroes still holding a piece get their drop animation here, because OnVorboDroppingShape is
    // no longer subscribed. It has to come before model->Deactivate, which cancels the captures
    // that IsCarrying looks for.
    if (_characterParty)
        for (auto* hero : _characterParty->Characters())
            if (hero && SortingHeroes::IsCarrying(hero->Actor()))
                if (auto* animation = hero->Animation()) animation->DropSmallObject();
    UnregisterVorboOverrideTapBehavior();
    if (_signaling && _launchButtonSignalingRoot)
        _signaling->UnregisterForSignaling(_launchButtonSignalingRoot.get());
    // A launch hides the home button, so leaving in the middle of one has to bring it back.
    ShowHomeButton(true);
    if (auto* model = _blastOff.get()) model->Deactivate();
    _blastOffConfig = nullptr;
}

// Derives the button's look from the slots each time, so it can be called at any moment. A full
// board enables the button and resumes its hint; any empty slot disables it.
void BlastOffActivity::UpdateLaunchButtonVisualState() {
    auto* model = _blastOff.get();
    const bool allFilled = model && model->AreAllPiecesInPosition();
    auto* animator = _launchButtonAnimator.get();
    if (allFilled) {
        if (_signaling && _launchButtonSignalingRoot)
            _signaling->ResumeSignaling(_launchButtonSignalingRoot.get(), false, true);
        // The animator's flag still holds the previous state here. Particles therefore play only
        // on the change from disabled to enabled, and a repeated call on a full board shows none.
        // Setting the flag before this test would suppress them altogether.
        if (animator && animator->GetBool(IsDisabledBoolean))
            if (auto* particles = _buttonParticles.get()) particles->Play();
    }
    if (animator) animator->SetBool(IsDisabledBoolean, !allFilled);
}

// Does nothing while inactive, so a late restart can't take over the heroes' taps after the
// activity has been left.
void BlastOffActivity::RegisterVorboOverrideTapBehavior() {
    if (IsActive())
        SortingHeroes::OverrideTaps(_characterParty.get(),
                                    ActorDelegate(this, &BlastOffActivity::OnVorboTapped));
}

// Hands over a delegate built from the same object and method as in
// RegisterVorboOverrideTapBehavior; the two have to stay in step for the override to be matched.
// Unlike registering, it has no active check, since it also runs during shutdown.
void BlastOffActivity::UnregisterVorboOverrideTapBehavior() {
    SortingHeroes::RestoreTaps(_characterParty.get(),
                               ActorDelegate(this, &BlastOffActivity::OnVorboTapped));
}

// Busy heroes only glance at the target for kLookSeconds, so their current action isn't disturbed,
// while idle ones may turn their whole body. With forceLookAt, busy heroes take the turning path
// too. A hero without an actor counts as idle.
void BlastOffActivity::MakeOtherVorboLookAt(engine::Transform* lookAtTransform,
                                            const CharacterComponent* characterToExclude,
                                            bool forceLookAt) {
    if (!_characterParty || !lookAtTransform) return;
    const auto heroes = _characterParty->Characters();
    for (auto* hero : heroes) {
        if (!hero || hero == characterToExclude) continue;
        auto* animation = hero->Animation();
        if (!animation) continue;
        auto* actor = hero->Actor();
        if (!forceLookAt && actor && actor->IsPerformingAnyAction()) {
            if (auto* looking = animation->Looking())
                looking->SetTemporaryObjectOfInterest(lookAtTransform, kLookSeconds);
        } else {
            animation->SetTemporaryLookingWithRotationIfNecessary(lookAtTransform, kLookAngle);
        }
    }
}

void BlastOffActivity::SayNo(CharacterComponent* hero) {
    SortingHeroes::SayNo(hero, MainCameraTransform());
}

// Finds the piece behind an actor by comparing both the actor and its transform. The result is
// cleared first, so a failed search leaves null and never an old piece.
bool BlastOffActivity::TryGetPieceComponent(const IActor* actor, PieceController*& piece) const {
    piece = nullptr;
    if (!actor) return false;
    for (auto* candidate : Pieces()) {
        auto* own = candidate ? candidate->PieceActor() : nullptr;
        if (own && own->Equals(actor) && own->Transform() == actor->Transform()) {
            piece = candidate;
            return true;
        }
    }
    return false;
}

// A tapped hero does the first thing that applies. One who is carrying refuses and the empty slots
// pulse; otherwise he fetches the nearest free piece; with none left and the board full, he starts
// the launch. The last case is an unfinished board with no free piece, for example when another
// hero holds the last one: he refuses aloud and the empty slots pulse.
void BlastOffActivity::OnVorboTapped(IActor* heroActor) {
    if (!IsActive()) {
        engine::Debug::LogWarning(kTapWarning);
        return;
    }
    CharacterComponent* hero = nullptr;
    // Heroes are found by their actor's name, so names have to be unique within the party.
    if (!heroActor || !_characterParty ||
        !_characterParty->TryGetCharacter(heroActor->Name(), hero) || !hero)
        return;
    auto* model = _blastOff.get();
    if (SortingHeroes::IsCarrying(heroActor)) {
        SayNo(hero);
        if (model) model->SignalMissingShapes();
        return;
    }
    if (auto* piece = SortingHeroes::NearestFree(Pieces(), hero->transform()->position())) {
        MakeOtherVorboLookAt(hero->transform(), hero, false);
        SortingHeroes::Fetch(hero, piece->transform()->position(), piece->OverlapCollider());
        return;
    }
    if (model && model->AreAllPiecesInPosition()) {
        PressLaunchButton().Forget();
        return;
    }
    SayNo(hero);
    if (auto* audio = hero->Audio(); audio && audio->NuhUh()) audio->NuhUh()->PlayVorboVO(hero);
    if (model) model->SignalMissingShapes();
}

// A piece that is already held isn't taken away: its carrier refuses and the empty slots pulse. A
// free piece sends the party leader to it. This method only starts the walk; the pick-up itself is
// reported later through OnVorboHoldingShape.
void BlastOffActivity::OnPieceTapped(IActor* pieceActor) {
    if (!pieceActor) return;
    auto* capturable = pieceActor->GetPerformer<ICapturable>();
    if (auto* capturer = capturable ? capturable->Capturer() : nullptr) {
        CharacterComponent* carrier = nullptr;
        if (auto* holder = capturer->Actor(); holder && _characterParty)
            _characterParty->TryGetCharacter(holder->Name(), carrier);
        SayNo(carrier);
        if (auto* model = _blastOff.get()) model->SignalMissingShapes();
        return;
    }
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (!leader) return;
    auto* leaderActor = leader->Actor();
    // A leader with full hands lets go of the old piece before setting off. The lock on the
    // dropped piece keeps its actions blocked for kDroppedLockSeconds.
    if (auto* capturer = CapturerOf(leaderActor); capturer && capturer->IsFull())
        DropHeld(capturer->Captured(), kDroppedLockSeconds);
    // Whatever piece and leader were doing is cancelled before the new walk is given, so that an
    // older action doesn't compete with it.
    pieceActor->CancelAllActions();
    if (leaderActor) leaderActor->CancelAllActions();
    MakeOtherVorboLookAt(leader->transform(), leader, false);
    if (auto* movement = leader->Movement())
        movement
            ->GoToPositionAsyncThenLookAt(pieceActor->Transform()->position(),
                                          MainCameraTransform(), OnDestroyCancelToken(), 1)
            .Forget();
}

// Tells every piece which slot was tapped, even when nobody is carrying, and passes null if the
// tapped actor has no slot. Only a leader with a piece in hand then walks to the slot. A piece of
// the wrong type is carried there too, so the mismatch is settled at the slot and not here.
void BlastOffActivity::OnSlotTapped(IActor* slotActor) {
    auto* object = slotActor ? slotActor->ActorObject() : nullptr;
    auto* slot = object ? object->GetComponent<SlotController>() : nullptr;
    for (auto* piece : Pieces())
        if (piece) piece->SetLastPotentialSlot(slot);
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    auto* capturer = leader ? CapturerOf(leader->Actor()) : nullptr;
    if (!leader || !capturer || !capturer->IsFull() || !slot) return;
    auto* carried = capturer->Captured();
    PieceController* piece = nullptr;
    // Only a matching piece gets the grace period, during which its wrong-slot handling is
    // switched off while the leader is on the way.
    if (TryGetPieceComponent(carried, piece) && slot->IsSameType(piece->PieceType())) {
        engine::Debug::Log(leader->Actor()->Name() + " - is Carrying " + carried->Name() + " to " +
                           slotActor->Name());
        piece->DisableTemporarilyWrongSlot(kWrongSlotGraceSeconds);
    }
    MakeOtherVorboLookAt(leader->transform(), leader, false);
    MoveCharacterToSlotAndMoveAside(leader, slot).Forget();
}

// Walks the leader to the slot, pauses there, then moves him aside so that he doesn't stand in
// front of the board. The caller doesn't wait for the task, so failures are logged here; a
// cancellation is a normal end and stays silent.
engine::Task<> BlastOffActivity::MoveCharacterToSlotAndMoveAside(CharacterComponent* partyLeader,
                                                                 SlotController* slot) {
    // The hero can disappear during the walk or the pause, so a checked reference is kept across
    // the waits and read again before the second walk.
    engine::Ref<CharacterComponent> leaderRef(partyLeader);
    auto* movement = partyLeader ? partyLeader->Movement() : nullptr;
    if (!movement || !slot) co_return;
    engine::Ref<engine::Transform> kiosk = _kioskSignalTransform;
    engine::Transform* camera = MainCameraTransform();
    try {
        const bool arrived = co_await movement->GoToPositionAsync(slot->transform()->position(),
                                                                  OnDestroyCancelToken(), 1);
        // An interrupted walk ends the sequence, so a hero who has been sent elsewhere meanwhile
        // isn't pulled aside.
        if (!arrived) co_return;
        co_await engine::Task<>::Delay(kStepAsideDelay, engine::DelayType::DeltaTime,
                                       OnDestroyCancelToken());
        auto* leader = leaderRef.get();
        if (!leader || !kiosk) co_return;
        // Only x changes: the target is the kiosk's x less kStepAsideOffset, while y and z stay as
        // they were at the slot. The hero therefore moves sideways and keeps his depth.
        engine::Vector3 aside = leader->transform()->position();
        aside.x = kiosk->position().x - kStepAsideOffset;
        co_await leader->Movement()->GoToPositionAsyncThenLookAt(aside, camera,
                                                                 OnDestroyCancelToken(), 1);
    } catch (const engine::OperationCanceledException&) {
    } catch (const std::exception& e) {
        GDebug::LogError(std::string("[BlastOffActivity::MoveCharacterToSlotAndMoveAside] ") +
                         e.what());
    }
}

// Runs when any hero is dragged but deals with the leader's piece, which hops away and is
// released. Nothing happens when the leader's hands are empty.
void BlastOffActivity::OnVorboDragStarted() {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    auto* capturer = leader ? CapturerOf(leader->Actor()) : nullptr;
    if (!capturer || !capturer->IsFull()) return;
    auto* carried = capturer->Captured();
    PieceController* piece = nullptr;
    if (TryGetPieceComponent(carried, piece))
        if (auto* root = piece->PieceRoot()) {
            // Finishes a running tween at its end value before the position is read, so the hop
            // starts from where the piece was meant to be and two tweens don't pull at the same
            // root.
            engine::TweenKill(root, true);
            const engine::Vector3 p = root->position();
            // The landing point is up to 1 to either side and 0.5 to 1 lower in z, at the same
            // height. From (2, 0, 3) the piece lands with x between 1 and 3 and z between 2 and
            // 2.5.
            engine::TweenJump(root,
                              engine::Vector3(p.x + engine::Random::Range(-1.0f, 1.0f), p.y,
                                              p.z + engine::Random::Range(-1.0f, -0.5f)),
                              2, 1, 0.6f);
        }
    DropHeld(carried, kDroppedLockSeconds);
    // DropHeld frees the piece's side; this ends the hero's side of the capture. The capturer
    // interface doesn't offer CancelAction here, hence the cast, and a capturer without it is left
    // alone.
    if (auto* action = dynamic_cast<::Game::Interaction::Performers::IActionPerformer*>(capturer))
        action->CancelAction();
}

void BlastOffActivity::StartFacingCamera(float delaySeconds) {
    StartCoroutine(ForceVorbosHoldingShapesToFaceCamera(delaySeconds));
}

// The delay leaves the hero time to come to rest after the drag before he is turned.
void BlastOffActivity::OnVorboDragEnded() {
    StartFacingCamera(kFaceCameraAfterDragSeconds);
}

void BlastOffActivity::OnVorboDestinationReached() {
    StartFacingCamera(0);
}

void BlastOffActivity::OnPieceCaptureByVorbo() {
    StartFacingCamera(0);
}

// Turns every hero who holds a piece towards the camera. Even with no delay it waits one frame, so
// the event that started it has been fully handled before IsCarrying is asked. The camera is
// looked up after the wait, as it may have changed by then.
engine::Routine BlastOffActivity::ForceVorbosHoldingShapesToFaceCamera(float delaySeconds) {
    if (delaySeconds > 0)
        co_await engine::WaitForSeconds{delaySeconds};
    else
        co_await engine::NextFrame{};
    auto* camera = MainCameraTransform();
    if (!_characterParty || !camera) co_return;
    for (auto* hero : _characterParty->Characters())
        if (hero && SortingHeroes::IsCarrying(hero->Actor()))
            if (auto* movement = hero->Movement())
                movement->RotateTowardPosition(camera->position());
}

BlastOffActivity::CharacterComponent* BlastOffActivity::CarrierOf(IActor* pieceActor) const {
    // The shape keeps its carrier while the capture's end is reported; else its capturer.
    PieceController* piece = nullptr;
    IActor* carrier = TryGetPieceComponent(pieceActor, piece) ? piece->Carrier() : nullptr;
    if (!carrier)
        if (auto* capturable = pieceActor ? pieceActor->GetPerformer<ICapturable>() : nullptr)
            if (auto* capturer = capturable->Capturer()) carrier = capturer->Actor();
    CharacterComponent* hero = nullptr;
    if (!carrier || !_characterParty || !_characterParty->TryGetCharacter(carrier->Name(), hero))
        return nullptr;
    return hero;
}

// Stops the walk that brought the hero to the piece, so he doesn't go on walking through the
// pick-up animation.
void BlastOffActivity::OnVorboHoldingShape(IActor* pieceActor) {
    auto* hero = CarrierOf(pieceActor);
    if (!hero) return;
    if (auto* movement = hero->Movement()) movement->CancelDestination();
    if (auto* animation = hero->Animation()) animation->PickUpSmallObject();
}

// The carrier is still found here because the piece remembers him while the end of the capture is
// reported.
void BlastOffActivity::OnVorboDroppingShape(IActor* pieceActor) {
    auto* hero = CarrierOf(pieceActor);
    if (!hero) return;
    if (auto* movement = hero->Movement()) movement->CancelDestination();
    if (auto* animation = hero->Animation()) animation->DropSmallObject();
}

void BlastOffActivity::OnCharacterInRocketLaunchPosition(Gatherer*, const InPositionArgs& args) {
    if (_characterParty && args.Character && _rocketTranform)
        _characterParty->RotateCharacterTowardsPosition(args.Character,
                                                        _rocketTranform->position());
}

// The model raises this event only when the last slot is filled, so this is the moment the launch
// button comes alive.
void BlastOffActivity::OnPiecePlaced() {
    UpdateLaunchButtonVisualState();
}

// The lock set at the start of a press makes further taps on the button do nothing until it is
// released.
void BlastOffActivity::OnLaunchButtonTapped(IActor* button) {
    if (button && !button->IsLocked()) PressLaunchButton().Forget();
}

// The first anchor is the leader's launch place and the rest belong to the other heroes;
// removeFirst gives the list for those others. Missing anchors are left out and later ones move
// up: from A, missing, B the result is A, B, or just B with removeFirst.
std::vector<engine::Vector3> BlastOffActivity::GetPositionsFromAnchors(bool removeFirst) const {
    std::vector<engine::Vector3> positions;
    for (const auto& anchor : anchors)
        if (auto* a = anchor.get()) positions.push_back(a->transform()->position());
    if (removeFirst && !positions.empty()) positions.erase(positions.begin());
    return positions;
}

// Returns control to the player after a press that didn't lead to a launch. Without it the button
// and the leader would stay locked.
void BlastOffActivity::ReleaseFailedPress(Actor* leader) {
    if (leader) leader->Unlock();
    if (auto* button = _launchButton.get()) button->Unlock();
}

// Sends the other heroes to their places, has the leader push the button and then starts the
// launch. An unfinished board only makes the empty slots pulse, with nothing locked. Any failure
// after that lands in the handlers at the end, which give the locks back, since callers don't wait
// for the result.
engine::Task<> BlastOffActivity::PressLaunchButton() {
    engine::Ref<BlastOffActivity> self(this);
    auto* model = _blastOff.get();
    if (!model) co_return;
    if (!model->AreAllPiecesInPosition()) {
        model->SignalMissingShapes();
        co_return;
    }
    // Declared outside the try block so that the handlers can unlock the leader who was locked
    // inside it.
    engine::Ref<Actor> leaderActor;
    try {
        // This call resumes the button's hint on a full board, so the pause below has to follow
        // it; the other way round, the button would pulse during the press.
        UpdateLaunchButtonVisualState();
        if (auto* button = _launchButton.get()) button->Lock();
        if (_signaling && _launchButtonSignalingRoot)
            _signaling->PauseSignaling(_launchButtonSignalingRoot.get());
        auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
        if (!leader) throw std::logic_error("no party leader to press the launch button");
        leaderActor = leader->Actor();
        if (auto* actor = leaderActor.get()) actor->Lock();
        const auto others = _characterParty->GetAllNonPartyLeaderCharacters();
        const auto positions = GetPositionsFromAnchors(true);
        for (std::size_t i = 0; i < others.size(); ++i) {
            // Each hero needs a place of his own. With three other heroes, four anchors give three
            // places and all is well; three anchors give two places, and the third hero raises the
            // error after the first two have already set off.
            if (positions.size() <= i)
                throw std::out_of_range("[BlastOffActivity::PressLaunchButton] " +
                                        std::to_string(others.size()) + " heroes and " +
                                        std::to_string(positions.size()) +
                                        " launch positions beside the leader's");
            if (auto* movement = others[i] ? others[i]->Movement() : nullptr)
                movement
                    ->GoToPositionAsyncThenLookAt(positions[i], leader->transform(),
                                                  OnDestroyCancelToken(), 1)
                    .Forget();
        }
        const bool pushed = co_await _characterParty->TryPushButtonAsync(
            _buttonPusherAnchor.get(), engine::Vector3::zero(), kPushTooFarDistance);
        // The push takes a while and the activity may be destroyed before it ends, so members are
        // used again only after this check.
        if (!self) co_return;
        if (auto* animator = _launchButtonAnimator.get()) {
            // Clears a press left over from before, so that this push plays the animation once.
            animator->ResetTrigger(PressTrigger);
            animator->SetTrigger(PressTrigger);
        }
        // The pause belongs to a push that really took place. If the leader couldn't push, the
        // launch follows at once and isn't called off.
        if (pushed)
            co_await engine::Task<>::Delay(kAfterPushSeconds, engine::DelayType::DeltaTime,
                                           OnDestroyCancelToken());
        StartLaunchSequence();
        if (_signaling && _launchButtonSignalingRoot)
            _signaling->PauseSignaling(_launchButtonSignalingRoot.get());
        // Only the leader is released. The button stays locked through the whole launch until
        // RestartActivity unlocks it.
        if (auto* actor = leaderActor.get()) actor->Unlock();
    } catch (const engine::OperationCanceledException&) {
        if (self) ReleaseFailedPress(leaderActor.get());
    } catch (const std::exception& e) {
        if (!self) co_return;
        GDebug::LogError(e.what(), this);
        ReleaseFailedPress(leaderActor.get());
    }
}

// Closes the level to input, hides the home button and takes the heroes' tap override away before
// the countdown starts, so the child can't change the round during take-off.
// WaitAndRestartActivity and RestartActivity reverse these steps. The countdown itself runs in the
// model and comes back through OnRocketCountdownEnded.
void BlastOffActivity::StartLaunchSequence() {
    if (auto* button = _launchButton.get()) button->Lock();
    LockLevel(true);
    ShowHomeButton(false);
    UnregisterVorboOverrideTapBehavior();
    if (_blastOffConfig) SetCurrentCamera(_blastOffConfig->UICameraId());
    if (auto* v = view.get()) v->Show();
    if (_signaling) {
        for (auto* piece : Pieces()) _signaling->PauseSignaling(HintTargetOf(piece));
        if (_launchButtonSignalingRoot)
            _signaling->PauseSignaling(_launchButtonSignalingRoot.get());
    }
    if (auto* model = _blastOff.get()) model->StartCountdown();
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (_characterParty && _rocketTranform)
        for (auto* hero : _characterParty->GetAllNonPartyLeaderCharacters())
            if (auto* animation = hero ? hero->Animation() : nullptr)
                animation->SetTemporaryLookingWithRotationIfNecessary(_rocketTranform.get(),
                                                                      kLookAngle);
    // The leader takes the first place, the one PressLaunchButton leaves out for the others. He
    // can go only now, because until here he was busy at the button.
    const auto positions = GetPositionsFromAnchors(false);
    if (leader && !positions.empty())
        if (auto* movement = leader->Movement()) movement->GoToPosition(positions.front(), 1);
}

// Take-off: the heroes watch the rocket and cheer, the animation and smoke start, and the timed
// reset begins. The model has no further part until that reset ends the round.
void BlastOffActivity::OnRocketCountdownEnded() {
    if (_characterParty) {
        _characterParty->AllCharactersLookAtTransform(_rocketTranform.get(), kLookSeconds, false,
                                                      nullptr);
        for (auto* hero : _characterParty->Characters())
            if (auto* audio = hero ? hero->Audio() : nullptr; audio && audio->Weeee())
                audio->Weeee()->PlayVorboVO(_characterParty.get());
    }
    if (auto* animator = rocketAnimator.get()) animator->SetTrigger(kTakeOffId);
    if (auto* smoke = takeOffParticles.get()) smoke->SetActive(true);
    StartCoroutine(WaitAndRestartActivity());
}

// Paces the return from take-off to play by fixed waits, so the order matters more than any single
// step. The board is cleared while the smoke is up, input and camera come back after the
// celebration, and the rocket emerges again before a new round is loaded.
engine::Routine BlastOffActivity::WaitAndRestartActivity() {
    co_await engine::WaitForSeconds{SmokeScreenTime};
    if (_visibilitySystem) _visibilitySystem->Unlock();
    if (_characterParty) {
        _characterParty->AllVorbosCelebrate(nullptr, CelebrationKind::Large);
        if (auto* leader = _characterParty->GetPartyLeader()) leader->Unlock();
    }
    // Hides the pieces and resets the slots' colours before the smoke is switched off further
    // down.
    if (auto* model = _blastOff.get()) model->EndCurrentRound();
    co_await engine::WaitForSeconds{StarAnimationDuration};
    if (auto* smoke = takeOffParticles.get()) smoke->SetActive(false);
    if (_interactionSystem) _interactionSystem->Unlock();
    ShowHomeButton(true);
    if (auto* v = view.get()) v->Hide();
    // Deactivate sets _blastOffConfig to null, so reading the config from there would lose the
    // switch back to the main camera if the activity was left in the meantime.
    if (auto* config = dynamic_cast<BlastOffActivityConfig*>(_config.get()))
        SetCurrentCamera(config->MainCameraId());
    co_await engine::WaitForSeconds{TakeOffAnimationDuration};
    if (auto* animator = rocketAnimator.get()) animator->SetTrigger(kEmergeId);
    co_await engine::WaitForSeconds{DelayBeforeRocketReset};
    RestartActivity();
}

// Does nothing if the activity was left during the take-off sequence, so no new round starts
// behind the player's back.
void BlastOffActivity::RestartActivity() {
    if (!IsActive()) return;
    auto* model = _blastOff.get();
    if (!model) return;
    // The new round has to be loaded before the button is updated, because its look is worked out
    // from the slots.
    model->LoadNextRound();
    if (auto* button = _launchButton.get()) button->Unlock();
    UpdateLaunchButtonVisualState();
    RegisterVorboOverrideTapBehavior();
    const auto pieces = Pieces();
    // StartLaunchSequence paused these hints; without this the new round's pieces would have no
    // hint of their own until some other event resumed them.
    if (_signaling)
        for (auto* piece : pieces) _signaling->ResumeSignaling(HintTargetOf(piece), false, false);
    // The heroes show their surprise at the first piece in the list. If that entry is missing, the
    // round still starts, just without the reaction.
    auto* first = pieces.empty() ? nullptr : pieces.front();
    if (!_characterParty || !first) return;
    for (auto* hero : _characterParty->Characters()) {
        if (!hero) continue;
        if (auto* animation = hero->Animation())
            animation->SetTemporaryLookingWithRotationIfNecessary(first->transform(), kLookAngle);
        if (auto* audio = hero->Audio(); audio && audio->SurpriseAmazed())
            audio->SurpriseAmazed()->PlayVorboVO(hero);
    }
}

using A = BlastOffActivity;
// The strings are the names under which scene data finds the fields, so they have to match that
// data exactly, including the spelling of _rocketTranform. _blastOffConfig isn't listed, as it is
// set by Activate and cleared by Deactivate.
ENGINE_REGISTER(BlastOffActivity, Levels::Activities::UIActivityBase,
                "Tamblin.Activities.Rocket.BlastOff.BlastOffActivity",
                t.InjectOptional("_interactionSystem", &A::_interactionSystem);
                t.InjectOptional("_levelView", &A::_levelView);
                t.InjectOptional("_visibilitySystem", &A::_visibilitySystem);
                t.Field("view", &A::view); t.Field("_blastOff", &A::_blastOff);
                t.Field("rocketAnchorTrigger", &A::rocketAnchorTrigger);
                t.Field("anchors", &A::anchors);
                t.Field("_kioskSignalTransform", &A::_kioskSignalTransform);
                t.Field("_launchButton", &A::_launchButton);
                t.Field("_launchButtonSignalingRoot", &A::_launchButtonSignalingRoot);
                t.Field("_launchButtonAnimator", &A::_launchButtonAnimator);
                t.Field("_buttonPusherAnchor", &A::_buttonPusherAnchor);
                t.Field("_buttonParticles", &A::_buttonParticles);
                t.Field("_rocketTranform", &A::_rocketTranform);
                t.Field("rocketAnimator", &A::rocketAnimator);
                t.Field("takeOffParticles", &A::takeOffParticles))

}  // namespace Tamblin::Activities::Rocket::BlastOff

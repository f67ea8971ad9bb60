/*
 * Runs the singing stones from activation to deactivation. Activate subscribes to taps and enters
 * the state machine, which walks the heroes to their anchors and then plays the invitation. From
 * then on taps drive everything: StoneTapped switches one stone, and SetVorbosAnim derives the
 * dancing, the hero tap override and the background music from the stones' singing flags. A
 * periodic signal makes silent stones sneeze. Timed steps are coroutines that Deactivate stops, so
 * Deactivate must itself undo whatever they would have undone later.
 */
#include "activities/forest/singing_stones/singing_stones_activity.h"

#include <fmt/format.h>

#include "activities/forest/shared/forest_actor_operations.h"
#include "activities/forest/singing_stones/singing_stone.h"
#include "core/extensions/enumerable_extensions.h"
#include "core/util/g_debug.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/environment/actor_anchors_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::SingingStones {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::LiveActor;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate;
using Levels::Characters::CharacterComponent;
using Levels::Characters::Animation::CharacterAnimationComponent;
using Levels::Characters::Movement::CharacterMovement;
using Levels::Characters::Movement::GroundMovementData;
using Levels::Characters::Movement::ICharacterMovementHandler;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
constexpr float kLaughAngle = 15;
constexpr float kSurpriseDelay = 0.5f;

// Serves the NPC as well as the heroes. A null actor gives null, so callers can pass an unchecked
// actor and test just the result.
CharacterAnimationComponent* HeroAnimationOf(const ::Game::Interaction::Actors::IActor* actor) {
    CharacterAnimationComponent* animation = nullptr;
    if (actor) actor->TryGetComponentInChildren(animation);
    return animation;
}

::Game::Interaction::Actors::IActor* ActorOf(const SingingStone* stone) {
    return stone ? stone->GetComponent<::Game::Interaction::Actors::Actor>() : nullptr;
}

// Turns a character's movement toward the target, on all three axes.
void RotateCharacterTowardsTransform(const ::Game::Interaction::Actors::IActor* character,
                                     const engine::Transform* target) {
    // Without a character, a target or a movement component the character keeps its present
    // rotation.
    CharacterMovement* movement = nullptr;
    if (!character || !target || !character->TryGetComponentInChildren(movement)) return;
    // From (0, 0, 0) to a target at (3, 0, 4) the length is 5 and the direction (0.6, 0, 0.8). A
    // target at practically the same spot gives a default vector instead of a division by a length
    // near zero.
    engine::Vector3 direction = target->position() - movement->transform()->position();
    direction = direction.magnitude() > 1e-5f ? direction.normalized() : engine::Vector3{};
    movement->SetRotation(std::make_shared<ICharacterMovementHandler::RotationData>(direction));
}
}  // namespace

// The tap router is not among these parts; it comes by injection or through SetInteractionSystem.
void SingingStonesActivity::SetScene(const Scene& s) {
    SingingStonesList.assign(s.stones.begin(), s.stones.end());
    reachPoint = s.reachPoint;
    npcSpeedFactor = s.npcSpeedFactor;
    npcActorName = s.npcActorName;
    _vorboStartAnchors = s.vorboStartAnchors;
}

// Sets up the two states but enters neither; that is left to Activate. The checks below log and
// let the activity go on.
void SingingStonesActivity::Start() {
    using S = SingingStonesState;
    _fsm.AddState(S::Initialization, [this] { Initialize_Start(); })
        .AddState(S::InvitationToPlay, [this] { InvitationToPlay_Start(); });
    _firstActivation = true;
    // The visitor faces the first stone and the invitation sounds at the second.
    if (SingingStonesList.size() < 2)
        GDebug::LogError(fmt::format("[SingingStonesActivity] {} needs at least two stones, has {}",
                                     Id(), SingingStonesList.size()),
                         this);
    // A bad entry stays in the list, so the indices of the others don't shift. Loops over the list
    // therefore test each stone, and its actor where they need one.
    for (std::size_t i = 0; i < SingingStonesList.size(); ++i) {
        auto* stone = SingingStonesList[i].get();
        if (!stone)
            GDebug::LogError(
                fmt::format("[SingingStonesActivity] {}: stone {} is no SingingStone", Id(), i),
                this);
        else if (!ActorOf(stone))
            GDebug::LogError(fmt::format("[SingingStonesActivity] {}: stone {} has no actor", Id(),
                                         stone->sceneObject()->name()),
                             this);
    }
}

void SingingStonesActivity::Update() {
    _fsm.Update();
}

void SingingStonesActivity::OnDestroy() {
    activationSubscriptions_.clear();
    // Needed when the object dies during the first walk: Initialize_FirstWalk then returns before
    // its own Unlock, and the level would keep this hold.
    if (_interactionSystem) _interactionSystem->Unlock(kInteractionHold);
    Super::OnDestroy();
}

// Null without a camera system or a main camera, so callers must test it before they read a
// position.
engine::Transform* SingingStonesActivity::MainCameraTransform() const {
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

// On the first activation this runs twice: Activate registers the hint, InvitationToPlay withdraws
// it at its start and registers it again at its end.
void SingingStonesActivity::RegisterStonesForHints() {
    if (_signaling)
        _signaling->RegisterForCustomSignaling(
            this, OnSignalingDelegate(this, &SingingStonesActivity::SneezingStones), kHintPeriod,
            true, 0);
}

void SingingStonesActivity::SetStonesLocked(bool locked) {
    for (auto& ref : SingingStonesList)
        if (auto* actor = ActorOf(ref.get())) actor->SetAllActionsLocked(locked);
}

void SingingStonesActivity::Activate() {
    // Activated twice in a row, nothing is subscribed or entered again.
    const bool wasActive = IsActive();
    Super::Activate();
    if (wasActive) return;
    // When this fails the base is already active, but no hint, tap handler or state follows. The
    // null config is what the sound code tests for.
    if (!TryGetConfig(_singingStonesConfig)) {
        _singingStonesConfig = nullptr;
        GDebug::LogError("Invalid config", this);
        return;
    }
    RegisterStonesForHints();
    // Starts from an empty list, so the subscriptions held are those of this activation.
    activationSubscriptions_.clear();
    for (auto& ref : SingingStonesList)
        if (auto* actor = ActorOf(ref.get()))
            activationSubscriptions_.push_back(
                engine::Subscribe(actor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                                  ActorDelegate(this, &SingingStonesActivity::StoneTapped)));
    // There are three ways in. The first activation walks the heroes; one that follows a cut-off
    // walk goes straight to the invitation, since the walk clears _firstActivation even when
    // cancelled; a later one stays in its state and just reports the reactivation.
    if (_firstActivation) {
        invitationPending_ = false;
        _fsm.GoToState(SingingStonesState::Initialization);
    } else if (invitationPending_) {
        invitationPending_ = false;
        _fsm.GoToState(SingingStonesState::InvitationToPlay);
    } else {
        _fsm.CallOnReactivate();
    }
    // Looked up by name while no live NPC is held, so a later activation can find one that was
    // missing or has been destroyed. Without an NPC the stones and heroes still work.
    if (!Npc()) {
        IActor* npc = nullptr;
        if (_level && _level->TryGetActor(npcActorName, npc) && npc)
            _npcActor = LiveActor(npc);
        else
            GDebug::LogError("Unable to find actor: " + npcActorName);
    }
    if (auto* npc = Npc())
        activationSubscriptions_.push_back(
            engine::Subscribe(npc, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                              ActorDelegate(this, &SingingStonesActivity::NPCTapped)));
    _isDancing = false;
}

void SingingStonesActivity::Deactivate() {
    if (!IsActive()) {
        Super::Deactivate();
        return;
    }
    Super::Deactivate();
    if (_level) _level->StopSingingStonesPlaylists();
    if (_signaling) _signaling->UnregisterForSignaling(this);
    // This also drops the second half of each waiting routine: the unlock after a tap or an
    // invitation and the return to dancing. The stones and heroes are therefore unlocked by hand
    // below.
    StopAllCoroutines();
    SetStonesLocked(false);
    activationSubscriptions_.clear();
    // Puts the tap counts back to 0. A stone tapped once would otherwise keep the count 1, and the
    // first tap of the next visit would stop a silent stone instead of starting it.
    for (auto& ref : SingingStonesList)
        if (auto* stone = ref.get()) stone->ResetStone();
    UnregisterVorboOverrideTapBehavior();
    _isDancing = false;
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            if (auto* animation = hero->Animation()) animation->StopDancing();
            if (auto* actor = hero->Actor()) actor->SetAllActionsLocked(false);
        }
    if (auto* npc = Npc())
        if (auto* animation = HeroAnimationOf(npc)) {
            RotateCharacterTowardsTransform(npc, MainCameraTransform());
            animation->StopDancing();
        }
    // SetVorbosAnim stops this music while a stone sings, so leaving in the middle of a song has
    // to bring it back.
    if (_level) _level->PlayBackgroundMusic();
}

// A state callback cannot wait for the walk, so the task runs on its own and moves the machine on
// when it ends.
void SingingStonesActivity::Initialize_Start() {
    Initialize_FirstWalk().Forget();
}

engine::Task<> SingingStonesActivity::Initialize_FirstWalk() {
    // The activity may be destroyed while the walk is awaited. This reference is tested before any
    // member is touched again.
    engine::Ref<SingingStonesActivity> self(this);
    if (_interactionSystem) _interactionSystem->Lock(kInteractionHold);
    bool cancelled = false;
    if (_firstActivation)
        cancelled = co_await ForestActorOperations::WalkHeroesToAnchors(
            _characterParty.get(), _vorboStartAnchors.get(), ActivableCancelToken());
    if (!self) co_return;
    // Released before the outcome is looked at, so a cancelled walk doesn't leave the level's taps
    // held.
    if (_interactionSystem) _interactionSystem->Unlock(kInteractionHold);
    _firstActivation = false;
    // Cancelled, the activity is leaving (it still counts as active inside the deactivation):
    // the invitation waits for the next activation.
    if (cancelled || !IsActive())
        invitationPending_ = true;
    else
        _fsm.GoToState(SingingStonesState::InvitationToPlay);
    // The NPC is sent off in both cases, whether the invitation starts now or waits.
    SetNPCWalking();
}

void SingingStonesActivity::SetNPCWalking() {
    auto* npc = Npc();
    if (!npc) return;
    CharacterMovement* movement = nullptr;
    if (!npc->TryGetComponentInChildren(movement)) {
        GDebug::LogError("Unable to get CharacterMovement component from actor: " + npc->Name());
        return;
    }
    // The old destination is dropped even if reachPoint is null; the NPC then gets no new one.
    movement->CancelDestination();
    if (auto* point = reachPoint.get())
        movement->SetGroundDestination(
            GroundMovementData(point->position(), npcSpeedFactor, npcSpeedFactor, false));
}

void SingingStonesActivity::InvitationToPlay_Start() {
    StartCoroutine(InvitationToPlay());
}

engine::Routine SingingStonesActivity::InvitationToPlay() {
    // No sneeze hint should come in the middle of the invitation; the last line registers it
    // again, with a fresh period.
    if (_signaling) _signaling->UnregisterForSignaling(this);
    // A tap during the invitation would start a song, and the pause below would then mark that
    // stone silent with its playlist still running.
    SetStonesLocked(true);
    // This sets the singing flags but starts no playlist, and SetVorbosAnim isn't called, so
    // nobody dances. The tap counts stay as they are, so the invitation doesn't change what the
    // next tap does.
    for (auto& ref : SingingStonesList)
        if (auto* stone = ref.get()) stone->StartSingingAnimation();
    if (SingingStonesList.size() >= 2)
        if (auto* sound = _singingStonesConfig
                              ? _singingStonesConfig->SingingStonesIntroSoundConfig.get()
                              : nullptr)
            if (auto* second = SingingStonesList[1].get())
                sound->PlaySoundAtTransformAndForget(second->transform());
    co_await engine::WaitForSeconds{kInvitationSeconds};
    for (auto& ref : SingingStonesList)
        if (auto* stone = ref.get()) stone->PauseSingingAnimation();
    SetStonesLocked(false);
    RegisterStonesForHints();
}

// Holds a LiveActor rather than a pointer, since the actor can be destroyed within the second; it
// is asked again before the unlock.
engine::Routine SingingStonesActivity::LockActorForDuration(LiveActor actor) {
    if (auto* a = actor.Get()) a->SetAllActionsLocked(true);
    co_await engine::WaitForSeconds{kTapLockSeconds};
    if (auto* a = actor.Get()) a->SetAllActionsLocked(false);
}

void SingingStonesActivity::StoneTapped(IActor* stoneActor) {
    SingingStone* stone = nullptr;
    if (!stoneActor || !stoneActor->TryGetComponent(stone) || !stone) {
        GDebug::LogError("[SingingStonesActivity] " +
                             (stoneActor ? stoneActor->Name() : std::string("null")) +
                             " is no SingingStone",
                         this);
        return;
    }
    if (auto* sound = _singingStonesConfig ? _singingStonesConfig->SingingStonesTapSoundConfig.get()
                                           : nullptr)
        sound->PlaySoundAtTransformAndForget(stone->transform());
    StartCoroutine(LockActorForDuration(LiveActor(stoneActor)));
    // The parity of the count chooses: taps at 0, 2, 4 start the song, taps at 1, 3, 5 stop it.
    // The count goes up only at the end, after this test.
    if (stone->TapCounter % 2 == 0)
        PlayStoneAudio(stone);
    else
        StopStoneAudio(stone);
    // Must follow the start or stop above, because it reads the singing flag those calls have just
    // changed.
    SetVorbosAnim();
    ++stone->TapCounter;
}

// Stone2, for example, sends playRandomStone02 on the Stone2Playlist channel, placed at the stone.
// Without a level or a channel the stone still moves and counts as singing.
void SingingStonesActivity::PlayStoneAudio(SingingStone* stone) {
    stone->StartSingingAnimation();
    const auto channel = SingingStone::SongChannel(stone->Name());
    if (_level && !channel.empty())
        _level->StartSingingStonesPlaylist(std::string(SingingStone::CustomEvent(stone->Name())),
                                           std::string(channel), stone->transform());
}

void SingingStonesActivity::StopStoneAudio(SingingStone* stone) {
    stone->PauseSingingAnimation();
    const auto channel = SingingStone::SongChannel(stone->Name());
    // Stops this stone's channel alone, so songs of other stones go on.
    if (_level && !channel.empty()) _level->StopPlaylist(std::string(channel));
}

// Works from all stones, not from the tapped one: with two singing, stopping one leaves the heroes
// dancing and the background music off; stopping the second ends both.
void SingingStonesActivity::SetVorbosAnim() {
    bool anySinging = false;
    for (auto& ref : SingingStonesList)
        if (auto* stone = ref.get(); stone && stone->IsSinging()) anySinging = true;
    auto* camera = MainCameraTransform();
    if (anySinging) GDebug::LogInfo("A stone is singing");
    // Kept for WaitAndStartDancing, which asks two seconds after a hero's tap whether the dance is
    // still on.
    _isDancing = anySinging;
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            if (camera) _characterParty->RotateCharacterTowardsPosition(hero, camera->position());
            if (auto* animation = hero->Animation()) {
                if (anySinging)
                    animation->StartDancing();
                else
                    animation->StopDancing();
            }
        }
    if (anySinging)
        RegisterVorboOverrideTapBehavior();
    else
        UnregisterVorboOverrideTapBehavior();
    if (auto* npc = Npc())
        if (auto* animation = HeroAnimationOf(npc)) {
            // While a stone sings the NPC faces the first stone, otherwise the camera; the heroes
            // face the camera in both cases.
            if (anySinging) {
                RotateCharacterTowardsTransform(
                    npc, SingingStonesList.empty() ? nullptr : SingingStonesList[0]->transform());
                animation->StartDancing();
            } else {
                RotateCharacterTowardsTransform(npc, camera);
                animation->StopDancing();
            }
        }
    if (!_level) return;
    if (anySinging)
        _level->StopBackgroundMusic();
    else
        _level->PlayBackgroundMusic();
}

// Replaces the heroes' ordinary tap while a stone sings. The counterpart below doesn't test
// IsActive, because Deactivate calls it after the base has been deactivated.
void SingingStonesActivity::RegisterVorboOverrideTapBehavior() {
    if (!IsActive() || !_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr)
            actor->OverrideOnTapAction(
                ActorDelegate(this, &SingingStonesActivity::Actor_SpecialTap));
}

void SingingStonesActivity::UnregisterVorboOverrideTapBehavior() {
    if (!_characterParty) return;
    // The delegate is built anew from the same object and method as in the registration; the two
    // must stay in step.
    for (auto* hero : _characterParty->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr)
            actor->UnregisterOverrideOnTap(
                ActorDelegate(this, &SingingStonesActivity::Actor_SpecialTap));
}

void SingingStonesActivity::Actor_SpecialTap(IActor* heroActor) {
    CharacterComponent* hero = nullptr;
    // The party finds the hero by the actor's name; an actor it doesn't know is ignored before
    // anything is locked.
    if (!heroActor || !_characterParty ||
        !_characterParty->TryGetCharacter(heroActor->Name(), hero) || !hero)
        return;
    StartCoroutine(LockActorForDuration(LiveActor(heroActor)));
    if (auto* camera = MainCameraTransform())
        _characterParty->RotateCharacterTowardsPosition(hero, camera->position());
    // The dance is stopped before the special tap and resumes through the routine started at the
    // end.
    if (auto* animation = hero->Animation()) {
        animation->StopDancing();
        animation->PerformSpecialTap();
    }
    auto* audio = hero->Audio();
    // The actor's name picks the voice line. A hero with another name, or without an audio
    // component, does the special tap silently.
    const std::string& name = heroActor->Name();
    Audio::SoundConfig* line = nullptr;
    if (name == "actor_character_zinni")
        line = audio ? audio->Weeee() : nullptr;
    else if (name == "actor_character_pibbo")
        line = audio ? audio->Greeting() : nullptr;
    else if (name == "actor_character_bunjo") {
        line = audio ? audio->Ugh() : nullptr;
        // This effect doesn't depend on the audio component, so it plays even when there is no
        // voice line.
        if (auto* jump =
                _singingStonesConfig ? _singingStonesConfig->BunjoSpringJump.get() : nullptr)
            jump->PlaySoundAtTransformAndForget(heroActor->Transform());
    }
    if (line) line->PlayVorboVO(hero);
    StartCoroutine(WaitAndStartDancing(LiveActor(heroActor)));
}

engine::Routine SingingStonesActivity::WaitAndStartDancing(LiveActor hero) {
    co_await engine::WaitForSeconds{kRestartDancingSeconds};
    // The songs may have ended during the wait: if the last stone is stopped one second after the
    // hero's tap, the flag is false here and the hero stays still.
    if (!_isDancing) co_return;
    if (auto* animation = HeroAnimationOf(hero.Get())) animation->StartDancing();
}

void SingingStonesActivity::NPCTapped(IActor* npc) {
    auto* animation = HeroAnimationOf(npc);
    // Without an animation component the NPC doesn't speak either.
    if (!animation) return;
    if (auto* sound =
            _singingStonesConfig ? _singingStonesConfig->NPCWaveSoundConfig.get() : nullptr)
        sound->PlayGenderedVO(npc->Transform(), true);
    animation->WaveAt(MainCameraTransform());
}

std::vector<SingingStone*> SingingStonesActivity::GetRandomStones() const {
    std::vector<SingingStone*> silent;
    for (auto& ref : SingingStonesList)
        if (auto* stone = ref.get(); stone && !stone->IsSinging()) silent.push_back(stone);
    // With three silent stones this gives 0, 1 or 2, and with a single one 0, so at least one
    // silent stone is left out. An empty list skips the draw, which would have no valid range.
    const int count =
        silent.empty() ? 0 : engine::Random::Range(0, static_cast<int>(silent.size()));
    auto shuffled = ::Core::Util::Extensions::EnumerableExtensions::Shuffle(silent);
    std::vector<SingingStone*> picked(shuffled.begin(), shuffled.end());
    // The count is never above the list's size, so this only cuts and adds no null entries.
    // Cutting after the shuffle is what makes the choice of stones random.
    picked.resize(static_cast<std::size_t>(count));
    return picked;
}

void SingingStonesActivity::SneezingStones(engine::Object*) {
    if (!IsActive()) return;
    const auto picked = GetRandomStones();
    for (auto* stone : picked) stone->Sneeze();
    // Drawing no stones is an ordinary result; the hint then passes without laughter or surprise.
    if (picked.empty()) return;
    auto* camera = MainCameraTransform();
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) {
            if (!hero) continue;
            // Several stones may sneeze, but the heroes laugh at the first one picked.
            if (auto* animation = hero->Animation()) animation->Laugh(picked.front()->transform());
            if (camera) _characterParty->RotateCharacterTowardsPosition(hero, camera->position());
        }
    auto* npc = Npc();
    // A null NPC gives a null animation, so the test below also covers the use of npc after it.
    auto* animation = HeroAnimationOf(npc);
    if (!animation) return;
    if (auto* sound =
            _singingStonesConfig ? _singingStonesConfig->NPCShockSoundConfig.get() : nullptr)
        sound->PlayGenderedVO(npc->Transform(), true);
    animation->TriggerSurprise(camera, kSurpriseDelay);
}

// The config is not a field here: Activate fetches it through TryGetConfig. The dance and
// activation flags are not registered either.
ENGINE_REGISTER(SingingStonesActivity, Levels::Activities::ActivityBase,
                "Tamblin.Activities.Forest.SingingStones.SingingStonesActivity",
                t.Inject("_interactionSystem", &SingingStonesActivity::_interactionSystem);
                t.Field("SingingStonesList", &SingingStonesActivity::SingingStonesList);
                t.Field("reachPoint", &SingingStonesActivity::reachPoint);
                t.Field("npcSpeedFactor", &SingingStonesActivity::npcSpeedFactor);
                t.Field("npcActorName", &SingingStonesActivity::npcActorName);
                t.Field("_vorboStartAnchors", &SingingStonesActivity::_vorboStartAnchors))

}  // namespace Tamblin::Activities::Forest::SingingStones

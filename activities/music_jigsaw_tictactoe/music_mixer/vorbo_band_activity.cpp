/*
 * Runs a band game in which heroes are dropped on three instrument slots. `Activate` opens the
 * slots and subscribes to drag and capture events; from then on each capture start or end recounts
 * the heroes on slots in `CheckAllVorbosPlaying` and switches one instrument in
 * `ToggleMusicPlayingAnimation`. That count drives the playlists, the dancing, the chickens and
 * the lights. Taps and signaling interrupt an animation briefly and resume it through `After`, and
 * a capture event cancels those waits. `Deactivate` frees the slots and drops the subscriptions,
 * so the next `Activate` can wire the scene again.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/vorbo_band_activity.h"

#include <string>

#include "core/extensions/tamblin_utils.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "interaction/affordances/affordance.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_character_visibility_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/environment/anchor_component.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"

namespace Tamblin::Activities::MusicMixer {

namespace {
using ::Game::Interaction::Performers::IActionPerformer;
using ::Game::Interaction::Performers::ICapturable;
using ::Game::Interaction::Performers::ICapturer;
using Colliders = ::Game::Interaction::Actors::Colliders::CollidersProviderComponent;
using CharacterComponent = VorboBandActivity::CharacterComponent;
using Anim = ::Tamblin::Levels::Characters::Animation::CharacterAnimationComponent;

// Compared with the actors' names to pick a tap counter; a hero with another name has no counter
// and gets no voice line.
constexpr const char* kPibbo = "actor_character_pibbo";
constexpr const char* kZinni = "actor_character_zinni";
constexpr const char* kBunjo = "actor_character_bunjo";
constexpr const char* kGuitarLoops = "GuitarLoops";
constexpr const char* kDrumLoops = "DrumLoops";
constexpr const char* kKeyboardLoops = "KeyboardLoops";

CharacterComponent* CharacterOf(VorboBandActivity::IActor* actor) {
    return actor ? actor->GetComponentInChildren<CharacterComponent>() : nullptr;
}

ICapturable* CapturableOf(VorboBandActivity::IActor* actor) {
    return actor ? actor->GetPerformer<ICapturable>() : nullptr;
}

// A capturer can be cancelled only if it is also an action performer. The cast gives null for a
// null capturer as well, so callers may pass the result of `GetPerformer` directly.
void Cancel(ICapturer* capturer) {
    if (auto* performer = dynamic_cast<IActionPerformer*>(capturer)) performer->CancelAction();
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Snaps the object onto the point by zeroing its local position and rotation. The local scale is
// left alone, so a caller that needs it reset does that itself.
void AttachTo(engine::SceneObject* object, engine::Transform* point) {
    if (!object || !point) return;
    object->transform()->SetParent(point, false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
}
}  // namespace

// The assigned config wins over the one the base class finds. The result can be null, and callers
// then skip the affordance or action that depends on it.
VorboBandActivityConfig* VorboBandActivity::Config() const {
    if (vorboBandActivityConfig) return vorboBandActivityConfig.get();
    VorboBandActivityConfig* own = nullptr;
    TryGetConfig(own);
    return own;
}

// Null when the manager is unset or does not implement the audio interface; the game then plays on
// silently, as each caller tests the result.
IVorboBandAudio* VorboBandActivity::Audio() const {
    return dynamic_cast<IVorboBandAudio*>(vorboBandAudioManager.get());
}

std::vector<IVorboBandChicken*> VorboBandActivity::Chickens() const {
    std::vector<IVorboBandChicken*> chickens;
    for (const auto& chicken : chickenBand)
        if (auto* own = dynamic_cast<IVorboBandChicken*>(chicken.get())) chickens.push_back(own);
    return chickens;
}

// Heroes without an actor are left out, so callers use `Actor()` without a test. The list is
// rebuilt on each call and keeps the party's order.
std::vector<CharacterComponent*> VorboBandActivity::Heroes() const {
    std::vector<CharacterComponent*> heroes;
    if (!_characterParty) return heroes;
    for (auto* hero : _characterParty->Characters())
        if (hero && hero->Actor()) heroes.push_back(hero);
    return heroes;
}

// Missing slots are dropped, so a position in this list does not tell the instrument; the code
// compares slot names for that.
std::vector<VorboBandActivity::IActor*> VorboBandActivity::Slots() const {
    std::vector<IActor*> slots;
    for (const auto& slot : slotActors)
        if (auto* actor = dynamic_cast<IActor*>(slot.get())) slots.push_back(actor);
    return slots;
}

int VorboBandActivity::OnTouchCount(const std::string& heroName) const {
    if (heroName == kZinni) return zinniOnTouchCount;
    if (heroName == kPibbo) return pibboOnTouchCount;
    if (heroName == kBunjo) return bunjoOnTouchCount;
    return 0;
}

// The visibility lock set here is lifted by the `Activate` call that wires the heroes.
void VorboBandActivity::Start() {
    ActivityBase::Start();
    if (characterVisibilitySystem) characterVisibilitySystem->Lock();
}

// The subscriptions and the waiting actions lead back to this object, so they go before the base
// class tears down.
void VorboBandActivity::OnDestroy() {
    StopDelayedActions();
    heroSubscriptions.clear();
    slotSubscriptions.clear();
    ActivityBase::OnDestroy();
}

void VorboBandActivity::GetActivityActors() {
    const std::string* names[] = {&guitarSlotActorName, &drumsSlotActorName,
                                  &keyboardSlotActorName};
    for (int i = 0; i < 3; ++i) {
        // Slots already found are kept, so a later `Activate` looks up only those still missing.
        if (slotActors[i]) continue;
        IActor* actor = nullptr;
        if (_level && _level->TryGetActor(*names[i], actor) && actor)
            slotActors[i] = dynamic_cast<engine::Object*>(actor);
        else
            engine::Debug::LogError(std::string(kMissingActorLog) + *names[i], this);
    }
}

// A slot takes part through both its capture affordance and its overlap collider, and the two are
// switched together. Without a config only the collider changes.
void VorboBandActivity::PullSlotSetState(IActor* slot, bool on) {
    if (!slot) return;
    auto* config = Config();
    if (config && config->MusicSlotCaptureAffordance)
        slot->SetAffordanceState(config->MusicSlotCaptureAffordance->Id(), on);
    if (auto* object = slot->ActorObject())
        if (auto* colliders = object->GetComponentInChildren<Colliders>())
            colliders->SetOverlapCollider(on);
}

void VorboBandActivity::LockGoTo(IActor* hero) {
    if (!hero) return;
    // Unlocking everything has to come first, because it would also undo the single lock set
    // below. The hero ends up with each action free except going to a place, and this also lifts
    // the full lock left by `Deactivate`.
    hero->SetAllActionsLocked(false);
    auto* config = Config();
    if (config && config->GotoAction && hero->HasPerformerForAction(config->GotoAction->Id()))
        hero->SetActionLocked(config->GotoAction->Id(), true);
}

void VorboBandActivity::Activate() {
    // Has to run first: `Slots` below returns only what this call has filled in.
    GetActivityActors();
    for (auto* slot : Slots()) PullSlotSetState(slot, true);
    for (auto* hero : Heroes()) LockGoTo(hero->Actor());
    for (auto* chicken : Chickens()) chicken->ResetChicken();
    SetShown(leftDrumsStick, false);
    SetShown(rightDrumsStick, false);
    // While `firstActivation` holds, the call just clears it and leaves the heroes unplaced and
    // unsubscribed; a later call does the wiring. `wired` then keeps repeated calls from
    // subscribing twice, until `Deactivate` resets it.
    if (firstActivation) {
        firstActivation = false;
    } else if (!wired) {
        wired = true;
        if (characterVisibilitySystem) characterVisibilitySystem->Unlock();
        const auto heroes = Heroes();
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            auto* hero = heroes[i];
            // The index counts heroes that have an actor. If the second of three has none, the
            // third hero takes the second anchor. A hero without an anchor stays in place but is
            // still subscribed.
            if (i < anchors.size() && anchors[i]) {
                hero->transform()->SetPosition(anchors[i]->transform()->position());
                hero->transform()->SetRotation(anchors[i]->transform()->rotation());
            }
            if (hero->Animation() && waveAtObj) hero->Animation()->WaveAt(waveAtObj->transform());
            heroSubscriptions.push_back(engine::Subscribe(
                static_cast<IActor*>(hero->Actor()), &IActor::AddOnActorDragEnded,
                &IActor::RemoveOnActorDragEnded,
                IActor::ActorDelegate(this, &VorboBandActivity::OnVorboDragEnded)));
            heroSubscriptions.push_back(engine::Subscribe(
                static_cast<IActor*>(hero->Actor()), &IActor::AddOnActorDragStarted,
                &IActor::RemoveOnActorDragStarted,
                IActor::ActorDelegate(this, &VorboBandActivity::OnVorboDragStarted)));
        }
        ActorInteractionSetup();
        SetupSignaling();
    }
    noVorbosPlaying = true;
    // Voice lines are chosen by these counts, so each activation begins again from the first.
    zinniOnTouchCount = bunjoOnTouchCount = pibboOnTouchCount = 0;
    SetDiscoLights(false);
    SetBackInteractable(true);
    UnlockAllVorbos();
    ActivityBase::Activate();
}

// Appends without clearing, so it belongs in the branch guarded by `wired`; a second call would
// deliver each capture event twice.
void VorboBandActivity::ActorInteractionSetup() {
    const auto slots = Slots();
    for (auto* slot : slots)
        slotSubscriptions.push_back(engine::Subscribe(
            slot, &IActor::AddOnActorCaptureStarted, &IActor::RemoveOnActorCaptureStarted,
            IActor::ActorDelegate(this, &VorboBandActivity::Slot_OnCaptureStartedEvent)));
    for (auto* slot : slots)
        slotSubscriptions.push_back(engine::Subscribe(
            slot, &IActor::AddOnActorCaptureEnded, &IActor::RemoveOnActorCaptureEnded,
            IActor::ActorDelegate(this, &VorboBandActivity::Slot_OnCaptureEndedEvent)));
}

// Asks for `SignalVorbos` with the period `kSignalPeriod`. The registration is made under `this`,
// the same key `DeactivateSignaling` uses to remove it.
void VorboBandActivity::SetupSignaling() {
    if (!_signaling) return;
    _signaling->RegisterForCustomSignaling(
        this,
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate(
            this, &VorboBandActivity::SignalVorbos),
        kSignalPeriod, true, 0);
}

void VorboBandActivity::DeactivateSignaling() {
    if (_signaling) _signaling->UnregisterForSignaling(this);
}

void VorboBandActivity::Deactivate() {
    ActivityBase::Deactivate();
    SetShown(leftDrumsStick, false);
    SetShown(rightDrumsStick, false);
    if (characterVisibilitySystem) characterVisibilitySystem->Lock();
    // The slot subscriptions are still alive here and are cleared only further down. A
    // capture-ended event raised by this cancel therefore still reaches
    // `Slot_OnCaptureEndedEvent`, which puts the instrument back and stops its loops.
    for (auto* slot : Slots()) Cancel(slot->GetPerformer<ICapturer>());
    heroSubscriptions.clear();
    for (auto* hero : Heroes()) {
        IActor* actor = hero->Actor();
        Cancel(actor->GetPerformer<ICapturer>());
        actor->SetAllActionsLocked(true);
        UnregisterVorboOverrideTapBehavior(actor);
    }
    for (auto* chicken : Chickens()) chicken->ResetChicken();
    slotSubscriptions.clear();
    // Lets the next `Activate` place the heroes and subscribe again.
    wired = false;
    for (auto* slot : Slots()) PullSlotSetState(slot, false);
    if (auto* audio = Audio()) audio->StopAllPlaylists();
    if (drumsAnimator) drumsAnimator->SetBool("IsPlaying", false);
    UnlockAllVorbos();
    DeactivateSignaling();
    SetDiscoLights(false);
    // If a hero was being dragged, the end of that drag is no longer heard, as the hero
    // subscriptions are gone; without this line the button would stay disabled.
    SetBackInteractable(true);
}

// The back button is off while a hero is held, so the game cannot be left through it in the middle
// of a drag.
void VorboBandActivity::OnVorboDragStarted(IActor*) {
    SetBackInteractable(false);
}
void VorboBandActivity::OnVorboDragEnded(IActor*) {
    SetBackInteractable(true);
}

void VorboBandActivity::SetBackInteractable(bool value) {
    if (backButton) backButton->SetInteractable(value);
}

void VorboBandActivity::SetDiscoLights(bool on) {
    SetShown(discoLights, on);
}

// Releases heroes locked by `PerformOnTouchAnimation`. Their own unlock waits in a delayed action,
// so code that cancels those actions has to call this too.
void VorboBandActivity::UnlockAllVorbos() {
    for (auto* hero : Heroes()) hero->Actor()->Unlock();
}

void VorboBandActivity::RegisterVorboOverrideTapBehavior(IActor* hero) {
    // Outside an active game the tap override is not installed. Its removal has no such test,
    // because `Deactivate` calls it after the base class has been deactivated.
    if (!IsActive() || !hero) return;
    hero->OverrideOnTapAction(IActor::ActorDelegate(this, &VorboBandActivity::Actor_SpecialTap));
}

void VorboBandActivity::UnregisterVorboOverrideTapBehavior(IActor* hero) {
    if (!hero) return;
    hero->UnregisterOverrideOnTap(
        IActor::ActorDelegate(this, &VorboBandActivity::Actor_SpecialTap));
}

void VorboBandActivity::After(float seconds, std::function<void()> action) {
    // Finished handles are removed on each call, so the list does not grow with every tap.
    std::erase_if(delayed, [](const engine::Coroutine& c) { return !c.running(); });
    delayed.push_back(StartCoroutine(Utils::DoAfter(seconds, std::move(action))));
}

// Cancels pending unlocks and animation resumes along with the waits, which is why both slot
// handlers call `UnlockAllVorbos` right after it.
void VorboBandActivity::StopDelayedActions() {
    for (const auto& routine : delayed) StopCoroutine(routine);
    delayed.clear();
}

// Tells whether the hero is held by a capturer and, if asked, by which one. On false `slot` is not
// written, so callers set it to null beforehand; on true it can still be null when no capturer is
// reported.
bool VorboBandActivity::OnSlot(IActor* hero, IActor** slot) {
    auto* capturable = CapturableOf(hero);
    if (!capturable || !capturable->IsBeingCaptured()) return false;
    if (slot) {
        auto* capturer = capturable->Capturer();
        *slot = capturer ? capturer->Actor() : nullptr;
    }
    return true;
}

void VorboBandActivity::Slot_OnCaptureStartedEvent(IActor* slot) {
    // A resume left over from a tap belongs to the state before this capture and could restart an
    // animation that no longer fits.
    StopDelayedActions();
    UnlockAllVorbos();
    // The count comes before the instrument: the first hero's arrival starts the playlists, and
    // only then is that hero's own part chosen.
    CheckAllVorbosPlaying();
    if (!slot) return;
    if (auto* capturer = slot->GetPerformer<ICapturer>())
        ToggleMusicPlayingAnimation(capturer->Captured(), slot, true);
}

void VorboBandActivity::Slot_OnCaptureEndedEvent(IActor* slot) {
    StopDelayedActions();
    UnlockAllVorbos();
    CheckAllVorbosPlaying();
    // The event names the slot but not the hero who left it, so each capturable hero who is off
    // the slots is switched off for this slot. For one who was not playing, this only repeats the
    // stop.
    for (auto* hero : Heroes()) {
        IActor* actor = hero->Actor();
        if (CapturableOf(actor) && !OnSlot(actor)) ToggleMusicPlayingAnimation(actor, slot, false);
    }
}

// Counts the captured heroes and sets the scene for that number. A hero on a slot stops dancing;
// the others turn to the camera, dance and get the dance tap. The total is known only after the
// loop, so the case of zero undoes the dancing just started.
void VorboBandActivity::CheckAllVorbosPlaying() {
    int count = 0;
    const auto heroes = Heroes();
    for (auto* hero : heroes) {
        IActor* actor = hero->Actor();
        if (!CapturableOf(actor)) continue;
        if (OnSlot(actor)) {
            if (hero->Animation()) hero->Animation()->StopDancing();
            noVorbosPlaying = false;
            ++count;
        } else {
            if (hero->Movement() && _cameraSystem && _cameraSystem->MainCamera())
                hero->Movement()->RotateTowardPosition(
                    _cameraSystem->MainCamera()->transform()->position());
            if (hero->Animation()) hero->Animation()->StartDancing();
            actor->OverrideOnTapAction(
                IActor::ActorDelegate(this, &VorboBandActivity::Actor_DanceTap));
        }
    }
    auto* audio = Audio();
    switch (count) {
        case 0:
            // Arms the next start of the music. Through counts 1, 2, 1, 0, 1 the playlists start
            // at the first 1 and at the last, but not when the count falls from 2 to 1.
            firstTurn = true;
            noVorbosPlaying = true;
            if (audio) {
                audio->StopAllPlaylists();
                audio->StopCrowdCheer();
            }
            for (auto* hero : heroes) {
                if (hero->Animation()) hero->Animation()->StopDancing();
                hero->Actor()->UnregisterOverrideOnTap(
                    IActor::ActorDelegate(this, &VorboBandActivity::Actor_DanceTap));
            }
            ChickenExit();
            break;
        case 1:
            if (firstTurn) {
                firstTurn = false;
                if (audio) {
                    audio->StartAllPlaylists();
                    audio->PlayCrowdCheer();
                }
            }
            // Matters when the count drops from three; with no chickens dancing the call returns
            // at once.
            ChickenExit();
            break;
        case 2:
            ChickenExit();
            break;
        case 3: {
            engine::Ref<VorboBandActivity> self = this;
            for (auto* chicken : Chickens())
                chicken->PerformChickenEntrance([self] {
                    if (!self) return;
                    if (auto* own = self->Audio()) own->PlayChickenSound();
                });
            // Set without waiting for the entrance, so a hero leaving midway still sends the
            // chickens off.
            areChickensDancing = true;
            if (audio) audio->PlayCrowdClapping();
            SetDiscoLights(true);
            break;
        }
        default:
            break;
    }
}

void VorboBandActivity::ChickenExit() {
    if (!areChickensDancing) return;
    for (auto* chicken : Chickens()) chicken->PerformChickenExit({});
    areChickensDancing = false;
    if (auto* audio = Audio()) {
        audio->StopChickenSound();
        audio->StopCrowdClapping();
    }
    SetDiscoLights(false);
}

// Starts or stops one hero's part on one slot. Signaling and the tap override change first and
// need no slot; the slot's name then selects the props, the animation and the playlist.
// `UpdateGenre` also calls it with `play` true for heroes who are already playing, so starting has
// to bear repetition.
void VorboBandActivity::ToggleMusicPlayingAnimation(IActor* hero, IActor* slot, bool play) {
    if (!hero) return;
    LockGoTo(hero);
    CharacterComponent* character = CharacterOf(hero);
    if (!character) return;
    auto* audio = Audio();
    if (play) {
        // A playing hero is not signaled until the part ends.
        if (_signaling) _signaling->PauseSignaling(character);
        RegisterVorboOverrideTapBehavior(hero);
        if (audio && slot) audio->PlayVorboInstrument(hero->Name(), slot->Name());
    } else {
        if (_signaling) _signaling->ResumeSignaling(character, false, false);
        UnregisterVorboOverrideTapBehavior(hero);
    }
    if (!slot) return;
    auto* animation = character->Animation();
    auto* holds = hero->GetComponentInChildren<VorboHoldPointProvider>();
    const std::string& slotName = slot->Name();
    if (slotName == guitarSlotActorName) {
        if (play) {
            // There is a single guitar object: it moves to the hero's hold point and later back to
            // its stand.
            if (holds) AttachTo(guitar.get(), holds->GuitarHoldPoint());
        } else {
            if (guitar && guitarParent) {
                AttachTo(guitar.get(), guitarParent->transform());
                // `AttachTo` does not touch the scale, so the guitar gets its normal size back
                // here.
                guitar->transform()->SetLocalScale(engine::Vector3::one());
            }
            // Only the guitar's loops stop; the other heroes play on.
            if (audio) audio->StopPlaylist(kGuitarLoops);
        }
        if (animation) animation->PlayGuitar(play);
    } else if (slotName == drumsSlotActorName) {
        if (play) {
            // The sticks show only while someone drums, so on stopping they are hidden and stay
            // parented to the hand.
            SetShown(leftDrumsStick, true);
            SetShown(rightDrumsStick, true);
            if (holds) {
                AttachTo(leftDrumsStick.get(), holds->LHDrumsStickHoldPoint());
                AttachTo(rightDrumsStick.get(), holds->RHDrumsStickHoldPoint());
            }
        } else {
            SetShown(leftDrumsStick, false);
            SetShown(rightDrumsStick, false);
            if (audio) audio->StopPlaylist(kDrumLoops);
        }
        if (drumsAnimator) drumsAnimator->SetBool("IsPlaying", play);
        if (animation) animation->PlayDrums(play);
    } else if (slotName == keyboardSlotActorName) {
        if (animation) animation->PlayKeyboard(play);
        if (!play && audio) audio->StopPlaylist(kKeyboardLoops);
    }
}

void VorboBandActivity::Actor_SpecialTap(IActor* hero) {
    IActor* slot = nullptr;
    // A tap that arrives when the hero is off the slots is ignored.
    if (!OnSlot(hero, &slot)) return;
    if (auto* character = CharacterOf(hero)) PerformOnTouchAnimation(character, slot);
}

// Plays a voice line and a short flourish, then returns to the instrument's loop. The hero stays
// locked for that time, until the delayed action or `UnlockAllVorbos` frees it.
void VorboBandActivity::PerformOnTouchAnimation(CharacterComponent* hero, IActor* slot) {
    IActor* actor = hero->Actor();
    const std::string& name = actor->Name();
    const std::string slotName = slot ? slot->Name() : std::string();
    int* count = name == kZinni   ? &zinniOnTouchCount
                 : name == kPibbo ? &pibboOnTouchCount
                 : name == kBunjo ? &bunjoOnTouchCount
                                  : nullptr;
    auto* audio = Audio();
    if (count) {
        // The count is passed before it is raised, so the first tap after activation sends 0 and
        // the second sends 1.
        if (audio) audio->PlayVorboOnTouchVO(hero, name, slotName, *count);
        ++*count;
        if (name == kBunjo && slotName == guitarSlotActorName && audio)
            audio->PlayBunjoSpringJump(hero->transform());
    }
    auto* animation = hero->Animation();
    if (!animation) return;
    using Play = void (Anim::*)(bool);
    using Flourish = void (Anim::*)();
    // Each slot gives a pair, the loop to pause and resume and the flourish to play between, so
    // the steps below serve the three instruments alike.
    Play play = nullptr;
    Flourish flourish = nullptr;
    if (slotName == guitarSlotActorName) {
        play = &Anim::PlayGuitar;
        flourish = &Anim::PerformGuitarOnTouch;
    } else if (slotName == keyboardSlotActorName) {
        play = &Anim::PlayKeyboard;
        flourish = &Anim::PerformKeyboardOnTouch;
    } else if (slotName == drumsSlotActorName) {
        play = &Anim::PlayDrums;
        flourish = &Anim::PerformDrumsOnTouch;
    } else {
        // Leaves before the lock below, since no resume would be scheduled to release the hero.
        return;
    }
    actor->Lock();
    (animation->*play)(false);
    (animation->*flourish)();
    engine::Ref<CharacterComponent> keep = hero;
    // Resumes the loop without checking the slot again. That relies on the slot handlers, which
    // cancel this wait when a capture starts or ends.
    After(kResumeSeconds, [keep, play] {
        if (!keep) return;
        if (auto* own = keep->Animation()) (own->*play)(true);
        if (keep->Actor()) keep->Actor()->Unlock();
    });
}

// Swaps the dance for a wave and schedules the dance again after `kResumeSeconds`. The hero is not
// locked meanwhile, unlike after a tap on a slot.
void VorboBandActivity::Actor_DanceTap(IActor* hero) {
    CharacterComponent* character = CharacterOf(hero);
    if (!character || !character->Animation()) return;
    character->Animation()->StopDancing();
    if (waveAtObj) character->Animation()->WaveAt(waveAtObj->transform());
    engine::Ref<CharacterComponent> keep = character;
    After(kResumeSeconds, [keep] {
        if (keep && keep->Animation()) keep->Animation()->StartDancing();
    });
}

void VorboBandActivity::SignalVorbos(engine::Object*) {
    for (auto* hero : Heroes()) {
        IActor* actor = hero->Actor();
        if (!CapturableOf(actor) || OnSlot(actor) || !hero->Animation()) continue;
        auto* animation = hero->Animation();
        // With no one playing the heroes are not dancing, so a wave is enough; stopping and
        // resuming here would set them dancing without music.
        if (noVorbosPlaying) {
            if (waveAtObj) animation->WaveAt(waveAtObj->transform());
            continue;
        }
        animation->StopDancing();
        if (waveAtObj) animation->WaveAt(waveAtObj->transform());
        engine::Ref<CharacterComponent> keep = hero;
        // A capture event cancels this, so a hero who reaches a slot in the meantime does not
        // start dancing there.
        After(kResumeSeconds, [keep] {
            if (keep && keep->Animation()) keep->Animation()->StartDancing();
        });
    }
}

// Runs the start path again for each hero on a slot, which asks the audio for that hero's
// instrument afresh, and repeats the chicken sound if they are dancing. The particles play only if
// at least one hero is on a slot.
void VorboBandActivity::UpdateGenre() {
    bool anyPlaying = false;
    for (auto* hero : Heroes()) {
        IActor* slot = nullptr;
        if (!OnSlot(hero->Actor(), &slot)) continue;
        anyPlaying = true;
        ToggleMusicPlayingAnimation(hero->Actor(), slot, true);
    }
    if (areChickensDancing)
        if (auto* audio = Audio()) audio->PlayChickenSound();
    if (anyPlaying && particles) particles->Play();
}

// Empty anchors are left out, so these positions need not match the indices `Activate` uses: with
// the second of three anchors missing, the third comes back at index 1.
std::vector<engine::Vector3> VorboBandActivity::GetPositionsFromAnchors() const {
    std::vector<engine::Vector3> positions;
    for (const auto& anchor : anchors)
        if (anchor) positions.push_back(anchor->transform()->position());
    return positions;
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
using Band = mm::VorboBandActivity;
ENGINE_REGISTER(mm::VorboBandActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.MusicMixer.VorboBandActivityConfig",
                t.Field("uICameraId", &mm::VorboBandActivityConfig::uICameraId);
                t.Field("MusicSlotCaptureAffordance",
                        &mm::VorboBandActivityConfig::MusicSlotCaptureAffordance);
                t.Field("GotoAction", &mm::VorboBandActivityConfig::GotoAction))
ENGINE_REGISTER(mm::VorboHoldPointProvider, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.VorboHoldPointProvider",
                t.Field("guitarHoldPoint", &mm::VorboHoldPointProvider::guitarHoldPoint);
                t.Field("rhDrumsStickHoldPoint",
                        &mm::VorboHoldPointProvider::rhDrumsStickHoldPoint);
                t.Field("lhDrumsStickHoldPoint",
                        &mm::VorboHoldPointProvider::lhDrumsStickHoldPoint))
ENGINE_REGISTER(mm::VorboBandActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.MusicMixer.VorboBandActivity",
                t.InjectOptional("characterVisibilitySystem", &Band::characterVisibilitySystem);
                t.Field("guitarSlotActorName", &Band::guitarSlotActorName);
                t.Field("drumsSlotActorName", &Band::drumsSlotActorName);
                t.Field("keyboardSlotActorName", &Band::keyboardSlotActorName);
                t.Field("vorboBandActivityConfig", &Band::vorboBandActivityConfig);
                t.Field("guitar", &Band::guitar); t.Field("guitarParent", &Band::guitarParent);
                t.Field("leftDrumsStick", &Band::leftDrumsStick);
                t.Field("rightDrumsStick", &Band::rightDrumsStick);
                t.Field("musicBandScreen", &Band::musicBandScreen);
                t.Field("waveAtObj", &Band::waveAtObj); t.Field("anchors", &Band::anchors);
                t.Field("chickenBand", &Band::chickenBand);
                t.Field("vorboBandAudioManager", &Band::vorboBandAudioManager);
                t.Field("drumsAnimator", &Band::drumsAnimator);
                t.Field("discoLights", &Band::discoLights); t.Field("particles", &Band::particles);
                t.Field("backButton", &Band::backButton))

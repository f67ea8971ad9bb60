// The door task of the cave bird: heroes brought onto the push slot hold the door, a rock rolls
// in, the third hero breaks it and wedges a piece into the door.
#include <algorithm>

#include "activities/forest/let_the_cave_bird_in/let_the_cave_bird_in_activity.h"
#include "activities/forest/shared/forest_actor_operations.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/events/subscribe.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actions/action_status.h"
#include "interaction/actors/actor.h"
#include "interaction/affordances/affordance.h"
#include "interaction/extensions/interaction_framework_silent_extensions.h"
#include "interaction/levels/i_level_interaction_system.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "interaction/touch/i_touch_input_service.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::LetTheCaveBirdIn {

namespace {
using ::Core::Util::GDebug::GDebug;
using ::Game::Interaction::Actors::Actions::ActionStatus;
using ::Game::Interaction::Extensions::InteractionFrameworkSilentExtensions;
using ::Game::Interaction::Performers::ICapturer;
using ActorDelegate = Quillmoth::Core::Delegate<::Game::Interaction::Actors::IActor*>;
using Self = LetTheCaveBirdInActivity;
// These are compared with what the capturer is asked about and with the heroes' names, so a
// renamed hero actor would no longer be recognised as captured here or get its smash move.
constexpr const char* kZinni = "actor_character_zinni";
constexpr const char* kBunjo = "actor_character_bunjo";
constexpr const char* kPibbo = "actor_character_pibbo";

// The string is built once, on the first call, and the returned reference stays valid, so callers
// needn't copy it.
const std::string& GoToId() {
    static const std::string id(Levels::Characters::Consts::ActionGoTo);
    return id;
}
// A null hero or one without an actor yields an empty string, which lets the holder lookups
// compare names without null checks of their own.
std::string NameOf(const Levels::Characters::CharacterComponent* hero) {
    auto* actor = hero ? hero->Actor() : nullptr;
    return actor ? actor->Name() : std::string();
}
// Ends both the go-to action and the movement's destination. Callers set the hero's position or
// play an animation right after, and a destination left standing could walk the hero off again.
void StopHero(Levels::Characters::CharacterComponent* hero) {
    auto* actor = hero ? hero->Actor() : nullptr;
    if (!actor) return;
    InteractionFrameworkSilentExtensions::CancelActionSilent(actor, GoToId());
    if (auto* movement = hero->Movement()) movement->CancelDestination();
}
}  // namespace

void Self::SetGoToTarget(IActor* place, bool on) {
    auto* affordance =
        _activityConfig ? _activityConfig->GoToTargetOnVirtualOverlapAffordance.get() : nullptr;
    if (place && affordance) place->SetAffordanceState(affordance->Id(), on);
}

// Cancels only while the capture is really being performed, so callers can use it on a place or a
// hero without first asking whether it holds something.
void Self::CancelCapture(IActor* actor) {
    auto* capture = _activityConfig ? _activityConfig->CaptureAction.get() : nullptr;
    if (actor && capture && actor->IsActionPerforming(capture->Id()))
        actor->CancelAction(capture->Id());
}

// Listens for taps and captures, then opens the slot and marks it as a go-to target.
// OpenDoor_SlotReached drops both subscriptions, so this has to run again before the slot can take
// another hero.
void Self::ArmPushSlot() {
    if (!_pushSlotActor) return;
    pushSlotTap_ =
        engine::Subscribe(_pushSlotActor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                          ActorDelegate(this, &Self::OnActorTapped));
    pushSlotCapture_ = engine::Subscribe(_pushSlotActor, &IActor::AddOnActorCaptureStarted,
                                         &IActor::RemoveOnActorCaptureStarted,
                                         ActorDelegate(this, &Self::OpenDoor_SlotReached));
    PushSlotSetState(_pushSlotActor, true);
    SetGoToTarget(_pushSlotActor, true);
}

// Subscribes only. Unlike ArmPushSlot it leaves the place's slot state and go-to target alone;
// OpenDoor_OnRockActionEvent switches those on when the rock is picked up and off when it is let
// go.
void Self::ArmPutRockPlace() {
    if (!_putRockPositionActor) return;
    putRockTap_ =
        engine::Subscribe(_putRockPositionActor, &IActor::AddOnActorTapped,
                          &IActor::RemoveOnActorTapped, ActorDelegate(this, &Self::OnActorTapped));
    putRockCapture_ = engine::Subscribe(_putRockPositionActor, &IActor::AddOnActorCaptureStarted,
                                        &IActor::RemoveOnActorCaptureStarted,
                                        ActorDelegate(this, &Self::OpenDoor_SlotReached));
}

void Self::OpenDoor_Start() {
    OpenDoor_ActivateSlots();
    StopAllSignals();
    SignalSpot();
}

// Opens the push slot alone; the two door slots stay off until OpenDoor_AddActor counts the second
// hero. The holder list is emptied, but _slotsFilledCount is left as it is, and the next hero
// takes the first branch of OpenDoor_Progress only if that count is 0.
void Self::OpenDoor_ActivateSlots() {
    _pibboCapturedOpenDoorSlot = false;
    ArmPushSlot();
    PushSlotSetState(_openDoorSlot1Actor, false);
    PushSlotSetState(_openDoorSlot2Actor, false);
    _slotCapturedActor.clear();
}

void Self::OpenDoor_DeactivateSlots() {
    pushSlotTap_.Reset();
    putRockTap_.Reset();
}

// Serves the push slot and the put-rock place alike. The push slot's subscriptions go before the
// task starts, so another capture there can't begin a second repositioning while the first is
// under way; OpenDoor_RepositionActor arms the slot again when it still needs a hero.
void Self::OpenDoor_SlotReached(IActor* place) {
    StopAllSignals();
    pushSlotTap_.Reset();
    pushSlotCapture_.Reset();
    OpenDoor_RepositionActor(place).Forget();
}

// Matches by actor name, not by pointer, as do the handlers and the search in
// OpenDoor_ClearCapturedSlot.
bool Self::IsHolder(const CharacterComponent* hero) const {
    const std::string name = NameOf(hero);
    return std::any_of(
        _slotCapturedActor.begin(), _slotCapturedActor.end(),
        [&](const CapturePositions& p) { return NameOf(p.characterComponent) == name; });
}

// The hero and its actor must not be null; OpenDoor_RepositionActor checks both beforehand. slot
// is 1 or 2, the side of the door.
void Self::AddHolder(CharacterComponent* hero, int slot) {
    _slotCapturedActor.push_back({slot, hero});
    auto* actor = hero->Actor();
    const std::string name = actor->Name();
    // Old handlers under this name go first, so a hero that is added again has one tap and one
    // drag handler and a single tap doesn't release it twice.
    std::erase_if(holderHandlers_, [&](const auto& h) { return h.first == name; });
    holderHandlers_.emplace_back(
        name, engine::Subscribe(actor, &IActor::AddOnActorTapped, &IActor::RemoveOnActorTapped,
                                ActorDelegate(this, &Self::OpenDoor_InteractWithHoldingVorbo)));
    holderHandlers_.emplace_back(
        name,
        engine::Subscribe(actor, &IActor::AddOnActorDragStarted, &IActor::RemoveOnActorDragStarted,
                          ActorDelegate(this, &Self::OpenDoor_DragWithHoldingVorbo)));
}

engine::Task<> Self::OpenDoor_RepositionActor(IActor* place) {
    // The Ref and the copied chain_ are tested after the wait below: a destroyed activity or a
    // changed chain_ ends the task there. The other tasks of the door follow the same pattern.
    engine::Ref<Self> self(this);
    const int chain = chain_;
    auto* capturer = place ? place->GetPerformer<ICapturer>() : nullptr;
    CharacterComponent* captured = nullptr;
    if (capturer) {
        if (capturer->IsCapturing(kZinni))
            captured = _zinni;
        else if (capturer->IsCapturing(kBunjo))
            captured = _bunjo;
        else if (capturer->IsCapturing(kPibbo))
            captured = _pibbo;
    }
    // A place that captures no hero counts nothing: the place that was armed is armed again.
    if (!captured || !captured->Actor()) {
        if (_slotsFilledCount <= 1)
            ArmPushSlot();
        else if (place == _putRockPositionActor)
            ArmPutRockPlace();
        co_return;
    }
    // Anchors count from 0 and slotIndex from 1, so anchor 0 is slot 1 and anchor 1 is slot 2.
    // Anchor 2 is where a tapped holder is put, and anchors 3 and 4 are the waiting places.
    const engine::Vector3 slot1 = SlotAnchorPosition(0), slot2 = SlotAnchorPosition(1);
    // A hero that already holds the door is not counted again. While it is the only holder, the
    // push slot is freed for the second hero and the holder goes back to its own side; with two
    // holders nothing changes.
    if (IsHolder(captured)) {
        if (_slotCapturedActor.size() <= 1) {
            CancelCapture(_pushSlotActor);
            ArmPushSlot();
            for (const auto& holder : _slotCapturedActor)
                if (auto* actor = holder.characterComponent->Actor())
                    actor->Transform()->SetPosition(holder.slotIndex == 1 ? slot1 : slot2);
        }
        co_return;
    }
    StopHero(captured);
    // Stays on for as long as the hero holds the door; ReleaseHero turns it off.
    if (auto* animation = captured->Animation()) animation->SetManualOverride(true);
    // Comes after the capturer has been asked which hero it holds, since the answer is taken from
    // the capture that ends here.
    CancelCapture(_pushSlotActor);
    // Returns a pointer into _slotCapturedActor. AddHolder may make the vector reallocate, so the
    // pointer must be used before that call and looked up again after it.
    auto entryOf = [&](CharacterComponent* hero) -> CapturePositions* {
        for (auto& p : _slotCapturedActor)
            if (hero && NameOf(p.characterComponent) == NameOf(hero)) return &p;
        return nullptr;
    };
    auto moveTo = [](CharacterComponent* hero, const engine::Vector3& at) {
        if (hero && hero->Actor()) hero->Actor()->Transform()->SetPosition(at);
    };
    // Read before AddHolder, which makes the list non-empty. The first hero stays where it was
    // captured; positions are set only from the second one on.
    const bool wasEmpty = _slotCapturedActor.empty();
    if (captured == _zinni || captured == _bunjo) {
        const bool zinni = captured == _zinni;
        // Zinni has slot 1 and Bunjo slot 2, and Pibbo takes the side its partner leaves. For
        // example, Pibbo comes first and is entered with slot 2; when Bunjo joins, Pibbo's entry
        // changes to 1 and it moves to the first anchor, while Bunjo goes to the second. Had Zinni
        // joined, Pibbo would have kept slot 2.
        const int own = zinni ? 1 : 2, pibboSlot = zinni ? 2 : 1;
        if (!wasEmpty) {
            if (auto* pibbo = entryOf(_pibbo)) {
                pibbo->slotIndex = pibboSlot;
                _pibboCapturedOpenDoorSlot = true;
            }
            AddHolder(captured, own);
            moveTo(_pibbo && entryOf(_pibbo) ? _pibbo : nullptr, pibboSlot == 1 ? slot1 : slot2);
            moveTo(captured, own == 1 ? slot1 : slot2);
        } else {
            AddHolder(captured, own);
        }
    } else {
        _pibboCapturedOpenDoorSlot = true;
        if (!wasEmpty) {
            const bool zinniHolds = entryOf(_zinni) != nullptr;
            // Here Pibbo comes second: with Zinni at the door it gets slot 2, otherwise slot 1.
            AddHolder(captured, zinniHolds ? 2 : 1);
            moveTo(captured, zinniHolds ? slot2 : slot1);
        } else {
            // Slot 2 is provisional: the partner's arrival settles Pibbo's side in the branch
            // above.
            AddHolder(captured, 2);
        }
    }
    if (_slotsFilledCount <= 1) {
        // The order matters. OpenDoor_Progress picks its branch by the count before
        // OpenDoor_AddActor raises it, and SetNewPartyLeader needs the holder already in the list.
        // The other branch leaves the leader alone, because WaitAndPlay takes the hero with the
        // wedge from the party leader.
        OpenDoor_Progress().Forget();
        OpenDoor_AddActor();
        SetNewPartyLeader();
    } else {
        OpenDoor_Progress().Forget();
    }
    // One holder is not enough, so the push slot opens again after half a second. Without this a
    // second hero's capture would go unheard, as OpenDoor_SlotReached has dropped the
    // subscription.
    if (_slotCapturedActor.size() <= 1) {
        co_await engine::Task<>::Delay(0.5f);
        if (!self || chain != chain_ || !IsActive()) co_return;
        ArmPushSlot();
    }
}

// Makes the first hero of the party that isn't holding the door the leader. After the second
// holder that is the remaining hero, whom the rock steps then treat as the one who carries and
// breaks it.
void Self::SetNewPartyLeader() {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (hero && !IsHolder(hero)) {
            _characterParty->SetPartyLeader(hero->Name());
            return;
        }
}

// The first free hero goes to anchor 3 and later ones to anchor 4. With three heroes and one at
// the door, the two others each get a place of their own.
void Self::MoveVorbosToWaitZone() {
    if (!_characterParty) return;
    bool first = true;
    for (auto* hero : _characterParty->Characters()) {
        if (!hero || IsHolder(hero)) continue;
        ForestActorOperations::ActorGoToPosition(hero->Actor(), SlotAnchorPosition(first ? 3 : 4),
                                                 1);
        first = false;
    }
}

// Runs the step that belongs to the number of heroes counted so far: 0 sends the others to wait, 1
// brings the rock in, 2 finishes with the wedge. Only the last branch calls OpenDoor_AddActor
// itself; for the first two the caller does.
engine::Task<> Self::OpenDoor_Progress() {
    engine::Ref<Self> self(this);
    // Copied at the start because the caller raises the member while this task is still waiting
    // for the rock.
    const int count = _slotsFilledCount;
    if (_characterParty)
        if (auto* hero = _characterParty->GetRandomCharacter(false))
            if (auto* line = hero->Audio() ? hero->Audio()->SurpriseAmazed() : nullptr)
                line->PlayVorboVO(hero);
    if (count == 0) {
        MoveVorbosToWaitZone();
    } else if (count == 1) {
        if (auto* sound = _activityConfig->RockEntrySoundConfig.get(); sound && _rockActor)
            sound->PlaySoundAtTransformAndForget(_rockActor->Transform());
        if (auto* reference = _rockReference.get()) {
            reference->SetActive(true);
            if (auto* animator = reference->GetComponentInChildren<engine::Animator>())
                animator->SetTrigger(_rockEntryTrigger);
        }
        const int chain = chain_;
        // Leaves the entry animation 2.5 seconds. Then the rock actor is put at its start, its
        // visual replaces the animated object, and only now do taps on the heroes send them to the
        // rock.
        co_await engine::Task<>::Delay(2.5f);
        if (!self || chain != chain_) co_return;
        if (_rockActor && _rockStartTransform)
            _rockActor->Transform()->SetPosition(_rockStartTransform->position());
        if (auto* visual = _rockVisualRef.get()) visual->SetActive(true);
        SetRockState(_rockActor, true);
        if (auto* reference = _rockReference.get()) reference->SetActive(false);
        RegisterVorboOverrideTapBehavior();
    } else if (count == 2) {
        // Input stays locked through the wedge scene until OpenDoor_End unlocks it.
        LockInputs();
        UnregisterVorboOverrideTapBehavior();
        // Must go before OpenDoor_AddActor, which starts WaitAndPlay, and that cancels the
        // leader's hold on the rock. A Finished event heard then would bring back the tap override
        // and signal the rock again.
        rockActionEvent_.Reset();
        putRockTap_.Reset();
        putRockCapture_.Reset();
        PushSlotSetState(_putRockPositionActor, false);
        SetGoToTarget(_putRockPositionActor, false);
        OpenDoor_AddActor();
    }
}

void Self::OpenDoor_AddActor() {
    // The count goes up before the coroutine starts, so WaitAndPlay sees 1, 2 or 3 where before is
    // 0, 1 or 2.
    const int before = _slotsFilledCount++;
    if (before < 0 || before > 2) return;
    StartCoroutine(WaitAndPlay());
    // The rest belongs to the second hero alone: the push slot closes, the door slots open and the
    // rock's capture events are listened to.
    if (before != 1) return;
    PushSlotSetState(_pushSlotActor, false);
    SetGoToTarget(_pushSlotActor, false);
    PushSlotSetState(_openDoorSlot1Actor, true);
    PushSlotSetState(_openDoorSlot2Actor, true);
    if (_rockActor)
        rockActionEvent_ =
            engine::Subscribe(_rockActor, &IActor::AddOnActionEvent, &IActor::RemoveOnActionEvent,
                              IActor::ActionEventDelegate(this, &Self::OpenDoor_OnRockActionEvent));
}

// Plays the scene for the number of heroes reached: 1 is a failed try, 2 opens the door half way,
// 3 places the wedge. The count is read anew after the waits, because a holder can be released or
// another hero can join meanwhile.
engine::Routine Self::WaitAndPlay() {
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    if (_slotsFilledCount == 3) {
        // The leader lets go of the rock before it is set at the door.
        if (auto* capturer =
                leader && leader->Actor() ? leader->Actor()->GetPerformer<ICapturer>() : nullptr;
            capturer && capturer->IsCapturing(_rockActorName))
            CancelCapture(leader->Actor());
        SetRockState(_rockActor, false);
        if (_rockActor && _rockDoorOpenTransform) {
            _rockActor->Transform()->SetPosition(_rockDoorOpenTransform->position());
            _rockActor->Transform()->SetRotation(_rockDoorOpenTransform->rotation());
        }
    }
    co_await engine::WaitForSeconds{0.5f};
    if (_slotsFilledCount > 2) {
        if (_slotsFilledCount != 3) co_return;
        OpenDoor_DeactivateSlots();
        wedgeHero_ = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
        StopHero(wedgeHero_);
        if (wedgeHero_ && wedgeHero_->Animation()) wedgeHero_->Animation()->SetManualOverride(true);
        co_await engine::WaitForSeconds{0.5f};
        PlayAtDoor(_activityConfig->PlaceWedgeSoundConfig.get());
        if (auto* now = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr)
            if (now->Animation()) now->Animation()->DropSmallObject();
        const int chain = chain_;
        ForestActorOperations::PlayActorAnimation(
            wedgeHero_ ? wedgeHero_->Actor() : nullptr,
            _activityConfig->ActorPutDownAnimationConfig.get(), 0,
            [this, chain, life = life()](AnimEventKind kind) {
                if (life->object && chain == chain_) OpenDoor_OnRockDrop(kind);
            });
        wedgeHero_ = nullptr;
        co_return;
    }
    // May be 0 if the only holder was released during the half second; then no holder animation
    // and no door sound play.
    const int count = _slotsFilledCount;
    if (auto* vfx = _doorFrameVfx.get()) vfx->Play();
    ForestActorOperations::PlayActorAnimation(
        _birdActor, _activityConfig->birdHopefulAnimationConfig.get(), 0, {});
    const int chain = chain_;
    auto keepOpen = [this, chain, life = life()](AnimEventKind kind) {
        if (life->object && chain == chain_) OpenDoor_OnKeepOpenDoor(kind);
    };
    for (const auto& holder : _slotCapturedActor) {
        auto* actor = holder.characterComponent ? holder.characterComponent->Actor() : nullptr;
        // Pibbo has animations of its own for slot 2 only. Beside Zinni it is in slot 2 and gets
        // the special one; beside Bunjo it is in slot 1 and plays the same as the others.
        if (_pibboCapturedOpenDoorSlot && holder.characterComponent == _pibbo &&
            holder.slotIndex == 2 && count == 2)
            ForestActorOperations::PlayActorAnimation(
                actor, _activityConfig->PibboOpenDoorHalfSpecialAnimationConfig.get(), 0, keepOpen);
        else
            ForestActorOperations::PlayActorAnimation(
                actor,
                count == 1 ? _activityConfig->TryOpenDoorAnimationConfig.get()
                           : _activityConfig->OpenDoorHalfAnimationConfig.get(),
                0, count == 2 ? ForestActorOperations::AnimEventCallback(keepOpen) : nullptr);
    }
    if (count == 2) {
        PlayAtDoor(_activityConfig->DoorHalfOpenSoundConfig.get());
        if (auto* vfx = _doorBottomVfx.get()) vfx->Play();
        SetDoorTrigger("OpenDoorHalf");
        for (const auto& holder : _slotCapturedActor)
            if (auto* actor =
                    holder.characterComponent ? holder.characterComponent->Actor() : nullptr)
                actor->SetAllActionsLocked(true);
    } else if (count == 1) {
        PlayAtDoor(_activityConfig->DoorOpenAttemptSoundConfig.get());
    }
    co_await engine::WaitForSeconds{3};
    if (!IsActive()) co_return;
    // Hints by the count as it is now. If the second hero joined during the three seconds, the
    // first hero's coroutine points to the rock too, not to the slot.
    if (_slotsFilledCount <= 1)
        SignalSpot();
    else
        SignalRock();
}

// The end of one holder's half-open animation puts the hold on the whole list, so the call repeats
// when the other holder's animation ends.
void Self::OpenDoor_OnKeepOpenDoor(AnimEventKind kind) {
    if (kind != AnimEventKind::Exit) return;
    for (const auto& holder : _slotCapturedActor) {
        auto* animation =
            holder.characterComponent ? holder.characterComponent->Animation() : nullptr;
        if (!animation) continue;
        if (_pibboCapturedOpenDoorSlot && holder.characterComponent == _pibbo &&
            holder.slotIndex == 2)
            animation->PibboHoldDoorOpenV2(true);
        else
            animation->HoldDoorOpen();
    }
}

void Self::RegisterVorboOverrideTapBehavior() {
    // OpenDoor_Progress gets here after a wait without asking whether the activity still runs, so
    // the test is made here. Unregistering has no such test, which lets it clean up after the
    // activity has stopped.
    if (!IsActive() || !_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr)
            actor->OverrideOnTapAction(ActorDelegate(this, &Self::OnVorboTapped));
}

void Self::UnregisterVorboOverrideTapBehavior() {
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters())
        if (auto* actor = hero ? hero->Actor() : nullptr)
            actor->UnregisterOverrideOnTap(ActorDelegate(this, &Self::OnVorboTapped));
}

void Self::OnVorboTapped(IActor* heroActor) {
    if (!IsActive()) {
        GDebug::LogWarning("Vorbo on tap behavior not properly removed in Sort It out");
        return;
    }
    CharacterComponent* hero = nullptr;
    if (!heroActor || !_characterParty || !_rockActor ||
        !_characterParty->TryGetCharacter(heroActor->Name(), hero) || !hero)
        return;
    if (auto* movement = hero->Movement())
        movement->GoToPosition(_rockActor->Transform()->position(), 1);
}

void Self::OpenDoor_OnRockActionEvent(const IActor::ActionEvent& event) {
    auto* onCapture = _activityConfig ? _activityConfig->OnCaptureAction.get() : nullptr;
    // Two filters: the event must be of the capture action, and its caller must be an actor whose
    // name contains the rock's name. A caller that is no component is ignored.
    if (!onCapture || event.ActionId != onCapture->Id()) return;
    auto* component = dynamic_cast<engine::Component*>(event.Caller.get());
    auto* owner =
        component ? component->GetComponent<::Game::Interaction::Actors::Actor>() : nullptr;
    if (!owner || owner->Name().find(_rockActorName) == std::string::npos) return;
    // Picking the rock up ends the walk-to-rock taps and opens the put-rock place; letting it go
    // reverses both and points to the rock again, so the player can retry.
    if (event.Status == ActionStatus::Started) {
        UnregisterVorboOverrideTapBehavior();
        PushSlotSetState(_putRockPositionActor, true);
        SetGoToTarget(_putRockPositionActor, true);
        ArmPutRockPlace();
        OpenDoor_RockCarried(chain_).Forget();
    } else if (event.Status == ActionStatus::Finished) {
        RegisterVorboOverrideTapBehavior();
        PushSlotSetState(_putRockPositionActor, false);
        SetGoToTarget(_putRockPositionActor, false);
        putRockTap_.Reset();
        putRockCapture_.Reset();
        StopAllSignals();
        SignalRock();
    }
}

engine::Task<> Self::OpenDoor_RockCarried(int chain) {
    engine::Ref<Self> self(this);
    auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr;
    StopHero(leader);
    auto* visual = _rockVisualRef.get();
    // OpenDoor_RockAnimTrigger hides this visual when the rock breaks. Picking the piece up again
    // later therefore stops here and doesn't repeat the smash.
    if (!visual || !visual->activeSelf()) co_return;
    // Held as a Ref because the hero may be destroyed during the delay; get is checked before use.
    engine::Ref<CharacterComponent> hero(leader);
    co_await engine::Task<>::Delay(0.25f);
    if (!self || chain != chain_) co_return;
    if (auto* h = hero.get(); h && h->Animation()) {
        const std::string name = h->Name();
        if (name == kZinni)
            h->Animation()->ZinniDoSmash();
        else if (name == kPibbo)
            h->Animation()->PibboDoLaser();
        else if (name == kBunjo)
            h->Animation()->DoBunjoHammer();
    }
    OpenDoor_RockAnimTrigger(chain).Forget();
}

// The effect comes 0.5 seconds in and the piece 0.5 seconds later. With the 0.25 seconds in
// OpenDoor_RockCarried, the door opens fully about 1.25 seconds after the pickup.
engine::Task<> Self::OpenDoor_RockAnimTrigger(int chain) {
    engine::Ref<Self> self(this);
    StopAllSignals();
    co_await engine::Task<>::Delay(0.5f);
    if (!self || chain != chain_) co_return;
    if (auto* vfx = _rockSmashVfx.get()) vfx->Play();
    co_await engine::Task<>::Delay(0.5f);
    if (!self || chain != chain_) co_return;
    if (auto* leader = _characterParty ? _characterParty->GetPartyLeaderCharacter() : nullptr)
        if (leader->Animation()) leader->Animation()->PickUpSmallObject();
    if (auto* reference = _rockReference.get()) {
        if (auto* animator = reference->GetComponentInChildren<engine::Animator>())
            animator->SetTrigger(_rockResetTrigger);
        reference->SetActive(false);
        if (_rockHideTransform) reference->transform()->SetPosition(_rockHideTransform->position());
    }
    // The rock actor's own renderer takes over from the whole rock's visual, which is switched off
    // next.
    if (auto* object = _rockActor ? _rockActor->ActorObject() : nullptr)
        if (auto* renderer = object->GetComponentInChildren<engine::Renderer>())
            renderer->SetEnabled(true);
    if (auto* visual = _rockVisualRef.get()) visual->SetActive(false);
    SignalSpot();
    PlayAtDoor(_activityConfig->DoorFullyOpenSoundConfig.get());
    if (auto* vfx = _doorBottomVfx.get()) vfx->Play();
    SetDoorTrigger("OpenDoorFull");
    for (const auto& holder : _slotCapturedActor) {
        auto* actor = holder.characterComponent ? holder.characterComponent->Actor() : nullptr;
        const bool special = _pibboCapturedOpenDoorSlot && holder.characterComponent == _pibbo &&
                             holder.slotIndex == 2;
        ForestActorOperations::PlayActorAnimation(
            actor,
            special ? _activityConfig->PibboOpenDoorFullSpecialAnimationConfig.get()
                    : _activityConfig->OpenDoorFullAnimationConfig.get(),
            0, {});
    }
}

// Both tasks start together. OpenDoor_End asks for the next state after 1 second, while
// OpenDoor_Cleanup releases the heroes after 1.25 seconds, and only if chain_ is still the same
// then.
void Self::OpenDoor_OnRockDrop(AnimEventKind kind) {
    if (kind != AnimEventKind::Exit) return;
    OpenDoor_Cleanup(chain_).Forget();
    OpenDoor_End(chain_).Forget();
}

// Undoes what holding the door set: the hold pose, the manual animation override and the action
// lock. It is also called for heroes that never held the door.
void Self::ReleaseHero(CharacterComponent* hero) {
    auto* actor = hero ? hero->Actor() : nullptr;
    if (!actor) return;
    if (auto* animation = hero->Animation()) {
        animation->LetGoOfDoor();
        animation->SetManualOverride(false);
    }
    actor->SetAllActionsLocked(false);
}

engine::Task<> Self::OpenDoor_Cleanup(int chain) {
    engine::Ref<Self> self(this);
    // The handlers go before the first wait, so a tap or drag during it can't release a holder and
    // change the list and the count.
    OpenDoor_ClearAllVorbosInteractionEvent();
    if (_characterParty)
        for (auto* hero : _characterParty->Characters())
            if (hero && hero->Animation()) hero->Animation()->LetGoOfDoor();
    co_await engine::Task<>::Delay(1);
    if (!self || chain != chain_) co_return;
    PushSlotSetState(_openDoorSlot1Actor, false);
    PushSlotSetState(_openDoorSlot2Actor, false);
    CancelCapture(_openDoorSlot1Actor);
    CancelCapture(_openDoorSlot2Actor);
    co_await engine::Task<>::Delay(0.25f);
    if (!self || chain != chain_) co_return;
    if (_characterParty)
        for (auto* hero : _characterParty->Characters()) ReleaseHero(hero);
}

engine::Task<> Self::OpenDoor_End(int chain) {
    engine::Ref<Self> self(this);
    co_await engine::Task<>::Delay(1);
    if (!self || chain != chain_) co_return;
    // Stands outside the IsActive test, so input comes back even if the activity stopped during
    // the delay.
    UnlockInputs();
    if (IsActive()) _fsm.GoToState(CaveBirdState::BirdGoInside);
}

void Self::OpenDoor_InteractWithHoldingVorbo(IActor* heroActor) {
    if (!heroActor) return;
    const std::string name = heroActor->Name();
    OpenDoor_ClearCapturedSlot(heroActor);
    // The hero is released first, which ends its go-to, and only then placed at anchor 2. A
    // dragged hero is released without being moved.
    if (auto* reset = SlotAnchorTransform(2)) {
        heroActor->Transform()->SetPosition(reset->position());
        heroActor->Transform()->SetRotation(reset->rotation());
    }
}

void Self::OpenDoor_DragWithHoldingVorbo(IActor* heroActor) {
    if (heroActor) OpenDoor_ClearCapturedSlot(heroActor);
}

// heroActor must not be null; both callers check it. A hero that isn't in the list loses its
// handlers, but the count stays.
void Self::OpenDoor_ClearCapturedSlot(IActor* heroActor) {
    const std::string name = heroActor->Name();
    // Both handlers go with the entry: a released hero's tap and drag are its own again.
    std::erase_if(holderHandlers_, [&](const auto& h) { return h.first == name; });
    auto entry = std::find_if(
        _slotCapturedActor.rbegin(), _slotCapturedActor.rend(),
        [&](const CapturePositions& p) { return NameOf(p.characterComponent) == name; });
    if (entry == _slotCapturedActor.rend()) return;
    StopHero(entry->characterComponent);
    ReleaseHero(entry->characterComponent);
    CancelCapture(entry->slotIndex == 1 ? _openDoorSlot1Actor : _openDoorSlot2Actor);
    // Keeps the count in step with the list. When the only holder leaves it drops from 1 to 0, so
    // the next hero starts again with the first step.
    _slotsFilledCount = std::max(0, _slotsFilledCount - 1);
    // A reverse iterator's base is one element further on, so it is advanced before converting.
    // With entries A and B and entry at B, next gives A, whose base is B, the one to erase.
    _slotCapturedActor.erase(std::next(entry).base());
}

void Self::OpenDoor_ClearAllVorbosInteractionEvent() {
    holderHandlers_.clear();
}

// Drops the subscriptions first, so the cancelled captures and released heroes below set off no
// further door steps through them. Without a party the slots are still closed.
void Self::OpenDoor_Reset() {
    pushSlotTap_.Reset();
    pushSlotCapture_.Reset();
    putRockTap_.Reset();
    putRockCapture_.Reset();
    rockActionEvent_.Reset();
    OpenDoor_ClearAllVorbosInteractionEvent();
    UnregisterVorboOverrideTapBehavior();
    PushSlotSetState(_pushSlotActor, false);
    PushSlotSetState(_openDoorSlot1Actor, false);
    PushSlotSetState(_openDoorSlot2Actor, false);
    CancelCapture(_openDoorSlot1Actor);
    CancelCapture(_openDoorSlot2Actor);
    if (!_characterParty) return;
    for (auto* hero : _characterParty->Characters()) {
        auto* actor = hero ? hero->Actor() : nullptr;
        if (!actor) continue;
        ReleaseHero(hero);
        if (hero->Animation()) hero->Animation()->DropSmallObject();
        // Only a hero that still captures the rock has its capture cancelled; other captures are
        // left alone.
        if (auto* capturer = actor->GetPerformer<ICapturer>();
            capturer && capturer->IsCapturing(_rockActorName))
            CancelCapture(actor);
    }
}

}  // namespace Tamblin::Activities::Forest::LetTheCaveBirdIn

/*
 * Lets a wash tool be dragged or carried, and turns taps into cleaning. A tap on the carrying
 * leader cleans the patches in reach, or sends him to a suitable one and cleans on arrival.
 * Cleaning calls CleanByCharacter on the patches and opens a timed session, which Update closes;
 * _isCleaning, _cleaningTime and cleaningCharacter_ describe that session. Activate must run
 * before Deactivate or a reset, since it stores the pose they restore.
 */
#include "activities/slime/slime_wash/cleaning_tool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actions/action_config.h"
#include "interaction/actors/actor.h"
#include "interaction/performers/i_action_performer.h"
#include "interaction/performers/performer_roles.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using Game::Interaction::Performers::ICapturable;
using Game::Interaction::Performers::ICapturer;

namespace {
// Starting bound of FindClosestSlime: a patch this far away or farther is not found.
constexpr float kNoPatchDistance = 9999;
}  // namespace

void CleaningTool::SetToolParts(const Parts& parts) {
    _onDraggedAction = parts.onDraggedAction;
    _onCapturedAction = parts.onCapturedAction;
    _actor = parts.actor;
    _sfx_pickup = parts.pickup;
    _sfx_return = parts.putBack;
}

void CleaningTool::OnDestroy() {
    // The tap handlers point at this object, so they go before the rest is torn down.
    heroTapSubscriptions_.clear();
    GameBehaviour::OnDestroy();
}

void CleaningTool::Activate() {
    // This is the pose the tool returns to, so Activate has to run while the tool is at its
    // resting place.
    _originalPosition = transform()->localPosition();
    _originalRotation = transform()->localRotation();
    _canRotateTowardsSlimeArea = false;
    // Emptied first, so a second Activate does not subscribe to a hero twice and answer one tap
    // two times. Heroes without an actor are skipped.
    heroTapSubscriptions_.clear();
    if (_characterParty)
        for (auto* hero : _characterParty->Characters())
            if (auto* actor = hero ? hero->Actor() : nullptr)
                heroTapSubscriptions_.push_back(
                    engine::Subscribe(actor, &Actor::AddOnActorTapped, &Actor::RemoveOnActorTapped,
                                      Actor::ActorHandler(this, &CleaningTool::OnCharacterTapped)));
    EnableDragging();
    EnableCapturing();
}

void CleaningTool::Deactivate() {
    heroTapSubscriptions_.clear();
    // Running actions are cancelled before the pose is restored, so the tool is not put back in
    // the middle of a drag or a carry.
    DisableDragging();
    DisableCapturing();
    ResetPosition();
    ResetRotation();
}

void CleaningTool::EnableDragging() {
    if (_actor && _onDraggedAction) _actor->SetActionLocked(_onDraggedAction->Id(), false);
}

void CleaningTool::EnableCapturing() {
    if (_actor && _onCapturedAction) _actor->SetActionLocked(_onCapturedAction->Id(), false);
}

void CleaningTool::DisableDragging() {
    if (!_actor || !_onDraggedAction) return;
    const std::string id = _onDraggedAction->Id();
    // The lock is for later starts; an action already running is cancelled on its own first.
    if (_actor->IsActionPerforming(id)) _actor->CancelAction(id);
    _actor->SetActionLocked(id, true);
}

void CleaningTool::DisableCapturing() {
    if (!_actor || !_onCapturedAction) return;
    const std::string id = _onCapturedAction->Id();
    if (_actor->IsActionPerforming(id)) _actor->CancelAction(id);
    _actor->SetActionLocked(id, true);
}

void CleaningTool::ResetTransform() {
    ResetPosition();
    ResetRotation();
}

void CleaningTool::ResetPosition() {
    transform()->SetLocalPosition(_originalPosition);
}

void CleaningTool::ResetRotation() {
    transform()->SetLocalRotation(_originalRotation);
}

void CleaningTool::OnDragStarted() {
    if (_sfx_pickup) _sfx_pickup->PlaySoundAtTransformAndForget(transform());
    OnDragStartedInternal();
    OnCleaningToolDragStarted.Invoke(this);
    // Set after the hook and the event, so code they run still finds the old value. Dragging and
    // carrying share this flag.
    _isCaptured = true;
}

void CleaningTool::OnDragEnded() {
    if (_sfx_return) _sfx_return->PlaySoundAtTransformAndForget(transform());
    OnDragEndedInternal();
    OnCleaningToolDragEnded.Invoke(this);
    _isCaptured = false;
}

void CleaningTool::OnCapturedStarted(IActor* capturer) {
    static_cast<void>(capturer);
    if (_sfx_pickup) _sfx_pickup->PlaySoundAtTransformAndForget(transform());
    OnCleaningToolCaptureStarted.Invoke(this);
    _isCaptured = true;
    // A session left over from before does not run on into the new carry.
    if (_isCleaning) CleaningEnded();
}

void CleaningTool::OnCapturedEnded() {
    if (_sfx_return) _sfx_return->PlaySoundAtTransformAndForget(transform());
    OnCleaningToolCaptureEnded.Invoke(this);
    _isCaptured = false;
    // Putting the tool down closes the session at once instead of waiting for TotalCleanTime.
    if (_isCleaning) CleaningEnded();
}

void CleaningTool::SetSlimeAreas(const std::vector<CleanableSlimeController*>& areas) {
    // The order matters: OnAreaTapped uses its index into this list. The entries are plain
    // pointers, so the list must be replaced before one of its patches is destroyed.
    _slimeAreas = areas;
}

// Goes from the tool to its holder. The result is null when nobody holds the tool or when the
// holder's object has no CharacterComponent.
CleaningTool::CharacterComponent* CleaningTool::GetCapturedCharacter() const {
    auto* capturable = _actor ? _actor->GetPerformer<ICapturable>() : nullptr;
    ICapturer* capturer = capturable ? capturable->Capturer() : nullptr;
    IActor* actor = capturer ? capturer->Actor() : nullptr;
    engine::SceneObject* object = actor ? actor->ActorObject() : nullptr;
    return object ? object->GetComponent<CharacterComponent>() : nullptr;
}

// Goes the other way, from a hero to what he holds, which may be a different tool.
CleaningTool::IActor* CleaningTool::CarriedBy(CharacterComponent* character) {
    Actor* actor = character ? character->Actor() : nullptr;
    auto* capturer = actor ? actor->GetPerformer<ICapturer>() : nullptr;
    return capturer ? capturer->Captured() : nullptr;
}

CleaningTool::IActor* CleaningTool::PatchActor(CleanableSlimeController* patch) const {
    // The actor is looked up on the patch's parent, not on the patch itself.
    engine::Transform* parent = patch ? patch->transform()->parent() : nullptr;
    return parent ? parent->sceneObject()->GetComponent<Actor>() : nullptr;
}

// --- searches ----------------------------------------------------------------------------------

void CleaningTool::FindClosestSlimeArea() {
    // Both results are cleared first and set together, so an empty search does not leave an older
    // patch behind for RotateTowardsClosest.
    _closestSlimeArea = nullptr;
    _closestSlimeController = nullptr;
    float best = 0;
    const engine::Vector3 here = transform()->position();
    for (auto* patch : _slimeAreas) {
        if (!patch) continue;
        const float d = (patch->transform()->position() - here).sqrMagnitude();
        // The null test lets the first patch win although best starts at 0. On a tie the earlier
        // patch stays. Squared distances are enough because they are just compared with each
        // other.
        if (!_closestSlimeController || d < best) {
            best = d;
            _closestSlimeController = patch;
            _closestSlimeArea = patch->transform();
        }
    }
}

// Measures from the given actor instead of the tool and looks at one stage: the brush asks for
// unsoaped patches, the hose for soaped ones. Rinsed patches are left out.
void CleaningTool::FindClosestSlimeArea(bool wantSoaped, IActor* actor) {
    _closestSlimeArea = nullptr;
    _closestSlimeController = nullptr;
    if (!actor || !actor->Transform()) return;
    float best = 0;
    const engine::Vector3 here = actor->Transform()->position();
    for (auto* patch : _slimeAreas) {
        if (!patch || patch->IsSoaped() != wantSoaped || patch->IsRinsed()) continue;
        const float d = (patch->transform()->position() - here).sqrMagnitude();
        if (!_closestSlimeController || d < best) {
            best = d;
            _closestSlimeController = patch;
            _closestSlimeArea = patch->transform();
        }
    }
}

std::vector<CleanableSlimeController*> CleaningTool::FindClosestSlimes(IActor* actor,
                                                                       bool includeAll) const {
    std::vector<CleanableSlimeController*> near;
    if (!actor || !actor->Transform()) return near;
    const engine::Vector3 here = actor->Transform()->position();
    for (auto* patch : _slimeAreas) {
        if (!patch) continue;
        // An unsoaped patch qualifies either way, a soaped but unrinsed one just with includeAll,
        // and one both soaped and rinsed in neither case.
        const bool candidate = !patch->IsSoaped() || (includeAll && !patch->IsRinsed());
        if (!candidate) continue;
        // A real distance is needed here, not its square, because it is held against a threshold.
        // A patch exactly at the threshold is in reach.
        if (engine::Vector3::Distance(patch->transform()->position(), here) >
            CleanDistanceThreshold)
            continue;
        // A patch listed twice would otherwise get two cleaning steps from one tap.
        if (std::find(near.begin(), near.end(), patch) == near.end()) near.push_back(patch);
    }
    return near;
}

// Ignores the patch's stage, so rinsed ones count too. The result names the patch in the cleaning
// events.
CleanableSlimeController* CleaningTool::FindClosestSlime(IActor* actor) const {
    if (!actor || !actor->Transform()) return nullptr;
    CleanableSlimeController* closest = nullptr;
    float best = kNoPatchDistance;
    const engine::Vector3 here = actor->Transform()->position();
    for (auto* patch : _slimeAreas) {
        if (!patch) continue;
        const float d = engine::Vector3::Distance(patch->transform()->position(), here);
        if (d < best) {
            best = d;
            closest = patch;
        }
    }
    return closest;
}

void CleaningTool::RotateTowardsClosest(float factor) {
    // Works on the result of the last FindClosestSlimeArea and does nothing without one.
    if (!_closestSlimeArea) return;
    const engine::Vector3 to = _closestSlimeArea->position() - transform()->position();
    const engine::Quaternion look = engine::Quaternion::LookRotation(to);
    // The factor is the share of the turn made in this call: 0 keeps the rotation, 1 faces the
    // patch fully.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look, factor));
}

// --- a hero's cleaning -------------------------------------------------------------------------

void CleaningTool::CleanNear(CharacterComponent* hero,
                             const std::vector<CleanableSlimeController*>& near) {
    // CleanByCharacter may decline, for example while the hero is still moving; the session starts
    // regardless.
    for (auto* patch : near) patch->CleanByCharacter(hero);
    CleaningStarted();
}

void CleaningTool::OnCharacterTapped(IActor* iCharacter) {
    if (!iCharacter || !_characterParty || !_actor) return;
    CharacterComponent* hero = nullptr;
    if (!_characterParty->TryGetCharacter(iCharacter->Name(), hero) || !hero) return;
    IActor* carried = CarriedBy(hero);
    // The tool listens to all heroes of the party, so a tap also arrives when the tapped hero
    // holds something else. Matching names lets just the carried tool answer.
    if (!carried || carried->Name() != _actor->Name()) return;
    IActor* leader = _characterParty->GetPartyLeader();
    // Tapping a hero who is not the leader does nothing here.
    if (!leader || leader->Name() != iCharacter->Name()) return;
    const bool brush = carried->HasTag(SoapBrushTag);
    const bool hose = carried->HasTag(WaterHoseTag);
    std::vector<CleanableSlimeController*> near;
    // The brush looks for unsoaped patches. The hose takes unrinsed ones as well as unsoaped ones,
    // and on an unsoaped patch CleanByCharacter starts the failure count.
    if (brush || hose) near = FindClosestSlimes(iCharacter, hose);
    if (!near.empty()) {
        CleanNear(hero, near);
        return;
    }
    if (brush) {
        // Nothing is in reach, so the hero is sent to the nearest unsoaped patch. The walk is not
        // awaited; cleaning follows in OnSlimeDestinationReached.
        FindClosestSlimeArea(false, hero->Actor());
        if (_closestSlimeController) {
            GoToCleanableArea(hero, _closestSlimeController->SoapDestination()).Forget();
            return;
        }
        // With no unsoaped patch left, the brush turns to soaped ones nearby. They do not change,
        // but the session and its events still run.
        near = FindClosestSlimes(iCharacter, true);
        for (auto* patch : near) patch->CleanByCharacter(hero);
        if (!near.empty()) CleaningStarted();
    } else if (hose) {
        // The hose walks to soaped, unrinsed patches; if there are none, the tap ends here.
        FindClosestSlimeArea(true, hero->Actor());
        if (_closestSlimeController)
            GoToCleanableArea(hero, _closestSlimeController->WaterDestination()).Forget();
    }
}

void CleaningTool::OnAreaTapped(int areaIndex) {
    if (!_characterParty) return;
    CharacterComponent* leader = _characterParty->GetPartyLeaderCharacter();
    IActor* carried = CarriedBy(leader);
    if (!carried) return;
    // The index comes from the caller and is checked against the list, which may be empty.
    if (areaIndex < 0 || areaIndex >= static_cast<int>(_slimeAreas.size())) return;
    auto* patch = _slimeAreas[static_cast<std::size_t>(areaIndex)];
    if (!patch) return;
    engine::Transform* target = nullptr;
    if (carried->HasTag(SoapBrushTag))
        target = patch->SoapDestination();
    else if (carried->HasTag(WaterHoseTag))
        target = patch->WaterDestination();
    // An object that is neither brush nor hose, or a patch without a destination, ends here.
    if (!target) return;
    TryGoToCleanableAreaWithDistanceCheck(leader, target).Forget();
}

engine::Task<> CleaningTool::TryGoToCleanableAreaWithDistanceCheck(
    engine::Ref<CharacterComponent> character, engine::Ref<engine::Transform> target) {
    if (!character || !target) co_return;
    const float distance =
        engine::Vector3::Distance(character->transform()->position(), target->position());
    // Within half the reach of the destination the hero need not walk, and the request is handled
    // as a tap on him. Farther away he walks first, even if a patch is already in reach.
    if (distance <= CleanDistanceThreshold / 2) {
        OnCharacterTapped(character->Actor());
        co_return;
    }
    engine::Task<> walk = GoToCleanableArea(character, target);
    co_await walk;
}

engine::Task<> CleaningTool::GoToCleanableArea(engine::Ref<CharacterComponent> character,
                                               engine::Ref<engine::Transform> target) {
    // The walk can outlast this tool, so the Ref is tested after the wait and before
    // OnSlimeDestinationReached touches any member.
    engine::Ref<CleaningTool> self(this);
    if (!character || !target) co_return;
    try {
        // A hero without a movement component skips the walk and goes straight on to the cleaning
        // below.
        if (auto* movement = character->Movement())
            co_await movement->GoToPositionAsync(target->position() + _cleaningTargetPositionOffset,
                                                 {}, 1);
    } catch (const engine::OperationCanceledException&) {
        // A cancelled walk is a normal end: nothing is logged and nothing is cleaned.
        co_return;
    } catch (const std::exception& e) {
        // The task is started with Forget, so no caller would see the error; it is logged here and
        // the cleaning is dropped.
        Core::Util::GDebug::GDebug::LogError(
            std::string("Error TryGoToCleanableAreaWithDistanceCheck") + e.what());
        co_return;
    }
    if (self) self->OnSlimeDestinationReached();
}

void CleaningTool::OnSlimeDestinationReached() {
    // Asks who holds the tool now, not who was sent. If it was put down on the way, there is no
    // hero and the arrival has no effect.
    CharacterComponent* hero = GetCapturedCharacter();
    IActor* carried = CarriedBy(hero);
    if (!carried) return;
    std::vector<CleanableSlimeController*> near;
    if (carried->HasTag(SoapBrushTag)) {
        near = FindClosestSlimes(hero->Actor(), false);
        // Unsoaped patches come first; soaped but unrinsed ones are taken when no unsoaped patch
        // is in reach.
        if (near.empty()) near = FindClosestSlimes(hero->Actor(), true);
    } else if (carried->HasTag(WaterHoseTag)) {
        near = FindClosestSlimes(hero->Actor(), true);
    } else {
        return;
    }
    if (!near.empty()) CleanNear(hero, near);
}

void CleaningTool::CleaningStarted() {
    CharacterComponent* hero = GetCapturedCharacter();
    IActor* carried = CarriedBy(hero);
    if (!carried || !(carried->HasTag(SoapBrushTag) || carried->HasTag(WaterHoseTag))) return;
    // A start during a running session sets the time back to 0 and so prolongs it.
    _cleaningTime = 0;
    _isCleaning = true;
    // Kept for CleaningEnded, which may run after the tool has been released.
    cleaningCharacter_ = hero;
    // The session is already running at this point; without listeners just the patch search and
    // the event are saved.
    if (OnCharacterCleaningStarted.Empty()) return;
    CleaningEventArgs args;
    args.Character = hero;
    args.CleanableSlime = PatchActor(FindClosestSlime(hero->Actor()));
    args.Tool = carried;
    OnCharacterCleaningStarted.Invoke(this, args);
}

void CleaningTool::CleaningTimer() {
    if (!_isCleaning) return;
    // The time is tested before it is increased, so the session closes one frame after the total
    // is reached.
    if (_cleaningTime < TotalCleanTime)
        _cleaningTime += engine::Time::deltaTime();
    else
        CleaningEnded();
}

// A carry that ended mid-cleaning has released its carrier already: the end goes to the hero
// who started it, so his animations stop and the next carrier is not told a stranger's end.
void CleaningTool::CleaningEnded() {
    CharacterComponent* hero = GetCapturedCharacter();
    if (!hero) hero = cleaningCharacter_.get();
    if (!hero) return;
    // The session is closed before the event is raised, so a handler that starts a new one does
    // not have it wiped afterwards.
    _isCleaning = false;
    cleaningCharacter_ = nullptr;
    if (OnCharacterCleaningEnded.Empty()) return;
    CleaningEventArgs args;
    args.Character = hero;
    args.CleanableSlime = PatchActor(FindClosestSlime(hero->Actor()));
    OnCharacterCleaningEnded.Invoke(this, args);
}

void CleaningTool::Update() {
    CleaningTimer();
}

using T = CleaningTool;
// The party is injected, not configured. It has to be there before Activate, which otherwise
// subscribes to no hero and leaves taps unanswered.
ENGINE_REGISTER(CleaningTool, engine::GameBehaviour,
                "Tamblin.Activities.RevavEzadi.SlimeWash.CleaningTool",
                t.Inject("_characterParty", &T::_characterParty);
                t.Field("_onDraggedAction", &T::_onDraggedAction);
                t.Field("_onCapturedAction", &T::_onCapturedAction); t.Field("_actor", &T::_actor);
                t.Field("_cleaningTargetPositionOffset", &T::_cleaningTargetPositionOffset);
                t.Field("_sfx_pickup", &T::_sfx_pickup); t.Field("_sfx_return", &T::_sfx_return))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash

/*
 * Runs leader choice, formation places and group actions over a roster of heroes. Names tie the
 * parts together: the leader is stored as a name and resolved through TryGetCharacter, and a
 * formation is stored under its target's name, made by the first capture and removed once a
 * release leaves it ready to dispose. A new leader passes from the markers to the camera group and
 * then to the listeners. Actions over the whole party walk a copy of the roster, so calls made
 * inside them may add or remove heroes. Registration has to come before a hero can lead or capture
 * a place.
 */
#include "levels/heroes/party/character_party_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/extensions/tamblin_utils.h"
#include "core/services/update_service.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/transform.h"
#include "interaction/actors/actor.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/performers/performer_roles.h"
#include "levels/cameras/main_target_group.h"
#include "levels/heroes/animation/character_animation_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/consts.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/i_character_movement_handler.h"
#include "levels/heroes/party/active_character_indicator.h"
#include "levels/heroes/party/party_formation.h"
#include "levels/heroes/party/party_formation_config.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Game::Levels::Internal::Systems::Characters {

using Tamblin::Levels::Characters::AnimationConsts;
using Tamblin::Levels::Characters::Consts;

namespace {
// Prefers the actor's transform and uses the hero's own only when there is no actor. With neither,
// the result is the origin, which a distance check then treats as a real position.
engine::Vector3 PositionOf(const Interfaces::ICharacterPartySystem::CharacterComponent& hero) {
    auto* actor = hero.Actor();
    auto* transform = actor ? actor->Transform() : hero.transform();
    return transform ? transform->position() : engine::Vector3{};
}

void Trigger(Interfaces::ICharacterPartySystem::CharacterComponent& hero, std::string_view key) {
    if (auto* animation = hero.Animation()) animation->Trigger(key);
}

// The shared way for this system to turn a hero's gaze. The target is passed on even when null,
// and a hero without an animation component is skipped.
void LookAt(Interfaces::ICharacterPartySystem::CharacterComponent& hero,
            engine::Transform* target) {
    if (auto* animation = hero.Animation())
        animation->SetTemporaryLookingWithRotationIfNecessary(target,
                                                              CharacterPartySystem::kLookAngle);
}
}  // namespace

CharacterPartySystem::CharacterPartySystem() = default;
CharacterPartySystem::~CharacterPartySystem() = default;

void CharacterPartySystem::OnDestroy() {
    ComponentBase::OnDestroy();
    Dispose();
}

// May run more than once, for example directly and then again from OnDestroy: the second run finds
// no formations and returns early. Formations are told to dispose before the map that owns them is
// reset, since the reset destroys them.
void CharacterPartySystem::Dispose() {
    engine::Debug::Log("<b>[CharacterPartySystem::Dispose]</b>");
    _characterActorsMap.reset();
    _partyLeader.clear();
    if (!_formations) return;
    for (auto& entry : *_formations) entry.second->Dispose();
    _formations.reset();
}

void CharacterPartySystem::SetPartyFormationConfig(PartyFormationConfig* config) {
    _partyFormationConfig = config;
}
void CharacterPartySystem::SetLargeCelebrationSound(Tamblin::Audio::SoundConfig* sound) {
    _vorboLargeCelebration = sound;
}

// Dragging is asked of the performer each time and not stored here, so the answer is current. A
// hero without a performer counts as not dragged.
bool CharacterPartySystem::IsBeingDragged(const CharacterComponent& character) {
    auto* drag = character.OnDragActionPerformer();
    return drag && drag->IsBeingDragged();
}

// A hero with no actor cannot be locked, so only the drag state decides for it.
bool CharacterPartySystem::IsAvailable(const CharacterComponent& character) {
    auto* actor = character.Actor();
    return !IsBeingDragged(character) && !(actor && actor->IsLocked());
}

// ---- roster ----------------------------------------------------------------------------------

void CharacterPartySystem::Register(CharacterComponent* character) {
    // A null hero throws even after Dispose, because this check comes before the one for the
    // dropped map.
    if (!character) throw std::invalid_argument("character");
    if (!_characterActorsMap) return;
    const std::string& name = character->Name();
    if (_characterActorsMap->contains(name)) {
        engine::Debug::LogError(
            "[CharacterPartySystem::Register] An item with the same key has already been "
            "added. Key: " +
                name,
            this);
        // The hero registered first keeps the name. Roster, map and marker are left untouched, so
        // names stay unique and a lookup by name has one possible answer.
        return;
    }
    _characters.push_back(character);
    _characterActorsMap->insert_or_assign(name, character->Actor());
    // Besides hiding the marker, this first call makes the indicator subscribe to drags, so the
    // marker of a hero that has never led still appears while it is dragged.
    if (auto* indicator = character->ActiveIndicator()) indicator->SetCharacterIsLeader(false);
}

// A hero that is not in the roster is tolerated. The leader's name is not changed here.
void CharacterPartySystem::Unregister(CharacterComponent* character) {
    if (!_characterActorsMap) return;
    auto it = std::find(_characters.begin(), _characters.end(), character);
    if (it != _characters.end()) _characters.erase(it);
    if (character) _characterActorsMap->erase(character->Name());
}

// Searches the roster and not the name map, so it needs no check for a disposed map. On failure it
// sets found to null, so callers that ignore the result can test the pointer instead.
bool CharacterPartySystem::TryGetCharacter(const std::string& characterName,
                                           CharacterComponent*& found) const {
    for (CharacterComponent* character : _characters) {
        if (character->Name() == characterName) {
            found = character;
            return true;
        }
    }
    found = nullptr;
    return false;
}

bool CharacterPartySystem::IsCharacter(const std::string& actorName) const {
    CharacterComponent* found = nullptr;
    return TryGetCharacter(actorName, found);
}

// A hero that is not registered leaves its output null, so callers have to check each of the
// three.
void CharacterPartySystem::GetAllVorbo(CharacterComponent*& zinni, CharacterComponent*& bunjo,
                                       CharacterComponent*& pibbo) const {
    zinni = bunjo = pibbo = nullptr;
    for (CharacterComponent* character : _characters) {
        const std::string& name = character->Name();
        if (name == Consts::VorboZinni)
            zinni = character;
        else if (name == Consts::VorboBunjo)
            bunjo = character;
        else if (name == Consts::VorboPibbo)
            pibbo = character;
    }
}

// ---- leader ----------------------------------------------------------------------------------

void CharacterPartySystem::SetPartyLeader(const std::string& characterName) {
    // The name is checked before any marker changes, so an unknown name, or a call after Dispose,
    // throws and leaves the old leader in place.
    if (!_characterActorsMap || !_characterActorsMap->contains(characterName))
        throw std::invalid_argument("Invalid characterName: " + characterName);
    // A snapshot: a handler of the event may change the roster.
    const std::vector<CharacterComponent*> roster = _characters;
    for (CharacterComponent* character : roster) {
        auto* indicator = character->ActiveIndicator();
        if (character->Name() != characterName) {
            if (indicator) indicator->SetCharacterIsLeader(false);
            // Clearing the marker of each other hero takes care of the previous leader without
            // having to look it up.
            continue;
        }
        if (indicator) indicator->SetCharacterIsLeader(true);
        // Stored before the camera and the listeners are told, so a handler that calls
        // IsPartyLeader or GetPartyLeaderCharacter already gets the new leader.
        _partyLeader = characterName;
        if (_cameraSystem) {
            if (auto* group = _cameraSystem->MainTargetGroup()) group->SetMainTarget(characterName);
        }
        // Raised on each successful call, also when the same hero already led. Heroes later in the
        // roster get their markers cleared only after the handlers have run.
        _onPartyLeaderSet.Invoke(characterName);
    }
}

// Keeps the current leader if it is neither dragged nor locked. Otherwise it draws from the others
// at random and makes the first available one leader, so asking can raise the leader event.
bool CharacterPartySystem::TryGetPartyLeaderOrAvailableVorbo(CharacterComponent*& newLeader) {
    newLeader = nullptr;
    if (CharacterComponent* leader = GetPartyLeaderCharacter(); leader && IsAvailable(*leader)) {
        newLeader = leader;
        return true;
    }
    std::vector<CharacterComponent*> candidates = GetAllNonPartyLeaderCharacters();
    while (!candidates.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        CharacterComponent* candidate = candidates[static_cast<std::size_t>(index)];
        if (!IsAvailable(*candidate)) {
            // Removing the rejected hero makes the loop end: with three candidates there are at
            // most three draws, and each remaining one keeps an equal chance.
            candidates.erase(candidates.begin() + index);
            continue;
        }
        SetPartyLeader(candidate->Name());
        newLeader = candidate;
        return true;
    }
    // Reached when nobody is available; the leader is then unchanged and newLeader is null.
    return false;
}

bool CharacterPartySystem::IsPartyLeader(const std::string& characterName) const {
    return HasPartyLeader() && _partyLeader == characterName;
}

CharacterPartySystem::CharacterComponent* CharacterPartySystem::GetPartyLeaderCharacter() const {
    CharacterComponent* leader = nullptr;
    if (HasPartyLeader()) TryGetCharacter(_partyLeader, leader);
    return leader;
}

CharacterPartySystem::IActor* CharacterPartySystem::GetPartyLeader() const {
    CharacterComponent* leader = GetPartyLeaderCharacter();
    return leader ? leader->Actor() : nullptr;
}

// Only the first pick is random; later ones step through the list in order and wrap. If the first
// index is 2, the next calls use 0, 1 and 2 again, so a hero does not come up twice in a row. The
// result is null when the picked hero is not registered.
CharacterPartySystem::CharacterComponent* CharacterPartySystem::GetRandomCharacter(bool) {
    _currentRandomPickIdx =
        _currentRandomPickIdx == -1 ? engine::Random::Range(0, 3) : (_currentRandomPickIdx + 1) % 3;
    CharacterComponent* character = nullptr;
    TryGetCharacter(_vorboList[_currentRandomPickIdx], character);
    return character;
}

// With no leader set this returns the whole roster. The vector is a new one, so callers may remove
// entries from it.
std::vector<CharacterPartySystem::CharacterComponent*>
CharacterPartySystem::GetAllNonPartyLeaderCharacters() const {
    std::vector<CharacterComponent*> result;
    for (CharacterComponent* character : _characters)
        if (!IsPartyLeader(character->Name())) result.push_back(character);
    return result;
}

// ---- formations ------------------------------------------------------------------------------

engine::Transform* CharacterPartySystem::CaptureFormationPosition(const std::string& characterName,
                                                                  ITargetable* target) {
    if (!target) return nullptr;
    IActor* actor = target->Actor();
    // A target that cannot hold a formation hands out its own transform, the same one to every
    // hero, and nothing is recorded. The matching release therefore does nothing for such a
    // target.
    if (target->CanCreatePartyFormation()) return CaptureFormationPosition(characterName, actor);
    return actor ? actor->Transform() : nullptr;
}

engine::Transform* CharacterPartySystem::CaptureFormationPosition(const std::string& characterName,
                                                                  IActor* target) {
    CharacterComponent* character = nullptr;
    if (!target || !TryGetCharacter(characterName, character) || !_formations) return nullptr;
    // Formations are keyed by the target's name, so two targets with the same name would share one
    // formation, built around the first of them.
    auto* formation = _formations->find(target->Name());
    if (!formation) {
        // A formation made while nobody leads is led by the hero that asks for it.
        IActor* leader = GetPartyLeader();
        // The leader is passed in once, at creation. A later change of party leader does not
        // rebuild a formation that already exists.
        formation = &_formations->insert_or_assign(
            target->Name(),
            std::make_unique<PartyFormation>(_updateService, _partyFormationConfig.get(),
                                             leader ? leader : character->Actor(), target));
    }
    return (*formation)->CapturePosition(character->Actor());
}

void CharacterPartySystem::ReleaseFormationPosition(const std::string& characterName,
                                                    ITargetable* target) {
    if (target && target->CanCreatePartyFormation())
        ReleaseFormationPosition(characterName, target->Actor());
}

// Has to be called with a target of the same name as at the capture, since the name finds the
// formation. A null target, an unknown hero or a disposed system ends the call silently, while a
// missing formation is logged.
void CharacterPartySystem::ReleaseFormationPosition(const std::string& characterName,
                                                    IActor* target) {
    CharacterComponent* character = nullptr;
    if (!target || !TryGetCharacter(characterName, character) || !_formations) return;
    auto* formation = _formations->find(target->Name());
    if (!formation) {
        engine::Debug::LogError("Unable to find formation for target:" + target->Name(), this);
        return;
    }
    (*formation)->ReleasePosition(character->Actor());
    // Other heroes may still hold places, so the formation stays until it reports that it is
    // ready. It is then disposed before the erase destroys it.
    if (!(*formation)->IsReadyToDispose()) return;
    (*formation)->Dispose();
    _formations->erase(target->Name());
}

// ---- group operations ------------------------------------------------------------------------

engine::Transform* CharacterPartySystem::LookTargetOr(engine::Transform* lookAt) const {
    if (lookAt) return lookAt;
    auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    return camera ? camera->transform() : nullptr;
}

void CharacterPartySystem::VorboCelebrateSmall(CharacterComponent* character,
                                               engine::Transform* lookAt) {
    // A dragged hero neither looks nor cheers, so the celebration does not interfere with the
    // drag.
    if (!character || IsBeingDragged(*character)) return;
    LookAt(*character, LookTargetOr(lookAt));
    Trigger(*character, AnimationConsts::SmallCheer);
}

engine::Task<> CharacterPartySystem::VorboCelebrateSmallAsync(CharacterComponent* character,
                                                              engine::Transform* lookAt) {
    // The wait that follows runs its full length even if the hero was null or dragged and nothing
    // was played.
    VorboCelebrateSmall(character, lookAt);
    co_await engine::Task<>::Delay(0.5f, engine::DelayType::DeltaTime, OnDestroyCancelToken());
}

void CharacterPartySystem::AllVorbosCelebrate(engine::Transform* lookAt, CelebrationKind kind) {
    // Resolved once before the loop, so the whole party looks at the same target.
    engine::Transform* target = LookTargetOr(lookAt);
    const std::vector<CharacterComponent*> roster = _characters;
    for (CharacterComponent* character : roster) {
        if (IsBeingDragged(*character)) continue;
        LookAt(*character, target);
        if (kind == CelebrationKind::Large) {
            Trigger(*character, AnimationConsts::BigCheer);
            if (auto* sound = _vorboLargeCelebration.get()) sound->PlaySoundAndForget();
        } else {
            Trigger(*character, AnimationConsts::MediumCheer);
        }
    }
}

engine::Task<> CharacterPartySystem::AllVorbosCelebrateAsync(engine::Transform* lookAt,
                                                             CelebrationKind kind) {
    AllVorbosCelebrate(lookAt, kind);
    // The wait is a fixed length chosen by kind, 1.5 for Large and 1.0 for any other, and is not
    // tied to the animations themselves. The token ends it early when this component is destroyed.
    co_await engine::Task<>::Delay(kind == CelebrationKind::Large ? 1.5f : 1.0f,
                                   engine::DelayType::DeltaTime, OnDestroyCancelToken());
}

engine::Task<bool> CharacterPartySystem::TryPushButtonAsync(engine::Transform* positionToReach,
                                                            engine::Vector3 buttonToPush,
                                                            float tooFarDistance) {
    CharacterComponent* leader = GetPartyLeaderCharacter();
    if (!leader || !positionToReach) co_return false;
    // The walk below can outlast the hero or the place, so both are held through references that
    // can be tested again afterwards, not through the raw pointers.
    engine::Ref<CharacterComponent> hero(leader);
    engine::Ref<engine::Transform> place(positionToReach);
    const float distance = engine::Vector3::Distance(PositionOf(*leader), place->position());
    // A distance equal to the limit is still accepted: with a limit of 5, 5.0 walks and 5.1 is
    // refused.
    if (distance > tooFarDistance) {
        engine::Debug::Log(
            fmt::format("[CharacterPartySystem::TryPushButtonAsync] Distance ({0}) "
                        "is too far for ({1}) to push button ",
                        distance, leader->Name()));
        co_return false;
    }
    auto* movement = leader->Movement();
    if (!movement) co_return false;
    const bool reached =
        co_await movement->GoToPositionAsync(place->position(), OnDestroyCancelToken(), 1.0f);
    // The hero and the place are tested again because either may have been destroyed while the
    // walk was awaited.
    if (!reached || !hero || !place) co_return false;
    // A vector of almost zero length means no button position was given, so the hero faces one
    // unit ahead of the place. With the place at (2, 0, 3) and forward (0, 0, 1), that is (2, 0,
    // 4). A button exactly at the world origin is treated the same way.
    if (buttonToPush.sqrMagnitude() < 1e-10f) buttonToPush = place->position() + place->forward();
    if (auto* walker = hero->Movement()) walker->RotateTowardPosition(buttonToPush);
    Trigger(*hero, AnimationConsts::PushButton);
    co_await engine::Task<>::Delay(0.5f);
    co_return true;
}

// Pairs heroes with positions by roster order, then waits until all walks end or the time runs
// out, whichever is first. The time-out ends only the wait; nothing here stops a hero that is
// still walking.
engine::Task<> CharacterPartySystem::GoToPositionsWithTimeoutAsync(
    std::vector<engine::Vector3> positions, engine::CancellationToken cancelToken,
    float speedModifier, float timeout, bool cancelDrag) {
    std::vector<engine::Task<>> walks;
    const std::vector<CharacterComponent*> roster = _characters;
    // Stops at the shorter list: with three heroes and two positions the third hero is neither
    // moved nor has its drag cancelled.
    for (std::size_t i = 0; i < roster.size() && i < positions.size(); ++i) {
        CharacterComponent* character = roster[i];
        // Runs before the walk is requested, so that the cancelled actions do not take the new
        // walk with them.
        if (cancelDrag) {
            if (auto* actor = character->Actor()) actor->CancelAllActions();
            if (auto* drag = character->OnDragActionPerformer()) drag->CancelAction();
        }
        if (auto* movement = character->Movement())
            walks.push_back(movement->GoToPositionAsync(positions[i], cancelToken, speedModifier));
    }
    try {
        co_await engine::Task<>::WhenAny(
            engine::Task<>::WhenAll(walks),
            engine::Task<>::Delay(timeout, engine::DelayType::DeltaTime, cancelToken));
    } catch (...) {
        // A walk that failed or was cancelled ends the wait like an arrival.
    }
    // The catch above also swallows a cancellation by the caller, so it is raised again here; a
    // plain time-out or a failed walk returns normally.
    cancelToken.ThrowIfCancellationRequested();
}

// Only hands out the destinations and returns without waiting for arrival. Position i belongs to
// hero i of the given list, surplus entries on either side are ignored, and the list must not
// contain null.
void CharacterPartySystem::MoveCharactersToPositions(
    const std::vector<CharacterComponent*>* actorList,
    const std::vector<engine::Vector3>& positions, float speedModifier) {
    if (!actorList) return;
    for (std::size_t i = 0; i < actorList->size() && i < positions.size(); ++i)
        if (auto* movement = (*actorList)[i]->Movement())
            movement->SetGroundDestination(
                Tamblin::Levels::Characters::Movement::GroundMovementData(
                    positions[i], speedModifier, 1.0f, false));
}

void CharacterPartySystem::RotateCharacterTowardsPosition(CharacterComponent* character,
                                                          const engine::Vector3& position) {
    if (auto* movement = character ? character->Movement() : nullptr)
        movement->RotateTowardPosition(position);
}

void CharacterPartySystem::AllCharactersRotateTowardPosition(const engine::Vector3& position) {
    const std::vector<CharacterComponent*> roster = _characters;
    for (CharacterComponent* character : roster)
        RotateCharacterTowardsPosition(character, position);
}

// The duration delays only onComplete; it is not passed to the looks. Unlike the celebrations, a
// null transform is not replaced by the camera here.
void CharacterPartySystem::AllCharactersLookAtTransform(engine::Transform* transform,
                                                        float duration, bool withAwe,
                                                        std::function<void()> onComplete) {
    const std::vector<CharacterComponent*> roster = _characters;
    for (CharacterComponent* character : roster) {
        LookAt(*character, transform);
        auto* voice = withAwe ? character->Audio() : nullptr;
        if (auto* line = voice ? voice->SurpriseAmazed() : nullptr) line->PlayVorboVO(character);
    }
    // The callback is copied into the lambda because it runs after this method has returned. An
    // empty callback is allowed and is tested when the delay is over.
    StartCoroutine(Tamblin::Utils::DoAfter(duration, [onComplete] {
        if (onComplete) onComplete();
    }));
}

void CharacterPartySystem::MakeIdleVorboLookAt(
    engine::Transform* lookAtTransform, bool includeActiveVorbo,
    const std::vector<std::string>& actionToConsiderIdle) {
    // Both branches yield a separate vector, so the loop does not depend on the live roster.
    const std::vector<CharacterComponent*> heroes =
        includeActiveVorbo ? _characters : GetAllNonPartyLeaderCharacters();
    for (CharacterComponent* character : heroes) {
        auto* actor = character->Actor();
        // Locked heroes and heroes busy with one of the listed actions keep their gaze. A hero
        // without an actor is skipped, since its state cannot be checked.
        if (!actor || actor->IsLocked() || actor->IsPerformingAnyAction(actionToConsiderIdle))
            continue;
        LookAt(*character, lookAtTransform);
    }
}

// The camera and update services are optional injections, so this class has to work with either of
// them null.
ENGINE_REGISTER(CharacterPartySystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Characters.CharacterPartySystem",
                t.Field("_partyFormationConfig", &CharacterPartySystem::_partyFormationConfig);
                t.Field("_vorboLargeCelebration", &CharacterPartySystem::_vorboLargeCelebration);
                t.InjectOptional("_updateService", &CharacterPartySystem::_updateService);
                t.InjectOptional("_cameraSystem", &CharacterPartySystem::_cameraSystem);
                t.Interface<Interfaces::ICharacterPartySystem>();
                t.Interface<Core::Systems::Interfaces::ISystem>())

}  // namespace Game::Levels::Internal::Systems::Characters

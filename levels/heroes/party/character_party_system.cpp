#include "levels/heroes/party/character_party_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "interaction/actors/i_actor.h"
#include "interaction/performers/drag_action_performer_base.h"
#include "levels/cameras/i_camera_system.h"
#include "levels/cameras/main_target_group.h"

namespace Game::Levels::Internal::Systems::Characters {

void CharacterPartySystem::OnDestroy() {
    ComponentBase::OnDestroy();
    Dispose();
}

void CharacterPartySystem::Dispose() {
    engine::Debug::Log("<b>[CharacterPartySystem::Dispose]</b>");
    _characterActorsMap.reset();
    _partyLeader.clear();
}

bool CharacterPartySystem::IsAvailable(const IActor& character) {
    auto* drag = character.GetPerformer<Interaction::Performers::DragActionPerformerBase>();
    return !(drag && drag->IsBeingDragged()) && !character.IsLocked();
}

void CharacterPartySystem::Register(IActor* character) {
    if (!character) throw std::invalid_argument("character");
    _characters.push_back(character);
    if (!_characterActorsMap) return;
    if (!_characterActorsMap->try_emplace(character->Name(), character))
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    character->Name());
}

void CharacterPartySystem::Unregister(IActor* character) {
    auto it = std::find(_characters.begin(), _characters.end(), character);
    if (it != _characters.end()) _characters.erase(it);
    if (character && _characterActorsMap) _characterActorsMap->erase(character->Name());
}

void CharacterPartySystem::SetPartyLeader(const std::string& characterName) {
    if (!_characterActorsMap || !_characterActorsMap->contains(characterName))
        throw std::invalid_argument("Invalid characterName: " + characterName);
    // A snapshot: a handler of the event may change the roster.
    const std::vector<IActor*> roster = _characters;
    for (IActor* character : roster) {
        if (character->Name() != characterName) continue;
        _partyLeader = characterName;
        if (_cameraSystem) {
            if (auto* group = _cameraSystem->MainTargetGroup()) group->SetMainTarget(characterName);
        }
        _onPartyLeaderSet.Invoke(characterName);
    }
}

bool CharacterPartySystem::TryGetPartyLeaderOrAvailableVorbo(IActor*& newLeader) {
    newLeader = nullptr;
    if (IActor* leader = GetPartyLeader(); leader && IsAvailable(*leader)) {
        newLeader = leader;
        return true;
    }
    std::vector<IActor*> candidates = GetAllNonPartyLeaderCharacters();
    while (!candidates.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        IActor* candidate = candidates[static_cast<std::size_t>(index)];
        if (!IsAvailable(*candidate)) {
            candidates.erase(candidates.begin() + index);
            continue;
        }
        SetPartyLeader(candidate->Name());
        newLeader = candidate;
        return true;
    }
    return false;
}

bool CharacterPartySystem::IsPartyLeader(const std::string& characterName) const {
    return HasPartyLeader() && _partyLeader == characterName;
}

CharacterPartySystem::IActor* CharacterPartySystem::GetPartyLeader() const {
    IActor* leader = nullptr;
    if (HasPartyLeader()) TryGetCharacter(_partyLeader, leader);
    return leader;
}

std::vector<CharacterPartySystem::IActor*> CharacterPartySystem::GetAllNonPartyLeaderCharacters()
    const {
    std::vector<IActor*> result;
    for (IActor* character : _characters)
        if (!IsPartyLeader(character->Name())) result.push_back(character);
    return result;
}

bool CharacterPartySystem::TryGetCharacter(const std::string& characterName, IActor*& found) const {
    for (IActor* character : _characters) {
        if (character->Name() == characterName) {
            found = character;
            return true;
        }
    }
    found = nullptr;
    return false;
}

bool CharacterPartySystem::IsCharacter(const std::string& actorName) const {
    IActor* found = nullptr;
    return TryGetCharacter(actorName, found);
}

ENGINE_REGISTER(CharacterPartySystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Characters.CharacterPartySystem",
                t.InjectOptional("_cameraSystem", &CharacterPartySystem::_cameraSystem);
                t.Interface<Interfaces::ICharacterPartySystem>();
                t.Interface<Core::Systems::Interfaces::ISystem>())

}  // namespace Game::Levels::Internal::Systems::Characters

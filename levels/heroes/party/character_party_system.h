#pragma once
// The party in its least form: the roster of hero actors, the leader and its change event, and
// the pick of an available hero. Formations, group moves and celebrations come with the heroes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/delegate_list.h"
#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "levels/heroes/party/i_character_party_system.h"

namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::Characters {

class CharacterPartySystem : public QXVCore::Harrowfen::Components::ComponentBase,
                             public Interfaces::ICharacterPartySystem {
    ENGINE_OBJECT(CharacterPartySystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnDestroy() override;
    // Logs "<b>[CharacterPartySystem::Dispose]</b>", drops the name map and the leader.
    void Dispose() override;

    void Register(IActor* character) override;
    void Unregister(IActor* character) override;
    void SetPartyLeader(const std::string& characterName) override;
    bool TryGetPartyLeaderOrAvailableVorbo(IActor*& newLeader) override;
    bool IsPartyLeader(const std::string& characterName) const override;
    bool HasPartyLeader() const override { return !_partyLeader.empty(); }
    IActor* GetPartyLeader() const override;
    std::vector<IActor*> GetAllNonPartyLeaderCharacters() const override;
    const std::vector<IActor*>& Characters() const override { return _characters; }
    bool TryGetCharacter(const std::string& characterName, IActor*& found) const override;
    bool IsCharacter(const std::string& actorName) const override;
    void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate handler) override {
        _onPartyLeaderSet.Add(std::move(handler));
    }
    void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate& handler) override {
        _onPartyLeaderSet.Remove(handler);
    }

    // Not dragged and not locked.
    static bool IsAvailable(const IActor& character);

private:
    // Optional: without a camera system the leader is followed by nothing.
    std::shared_ptr<Cameras::Interfaces::ICameraSystem> _cameraSystem;
    std::string _partyLeader;
    std::vector<IActor*> _characters;
    std::optional<Quillmoth::Core::OrderedMap<std::string, IActor*>> _characterActorsMap =
        Quillmoth::Core::OrderedMap<std::string, IActor*>{};
    Quillmoth::Core::DelegateList<const std::string&> _onPartyLeaderSet;
};

}  // namespace Game::Levels::Internal::Systems::Characters

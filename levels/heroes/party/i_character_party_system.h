#pragma once
// The heroes of a level and which of them leads. Heroes are known by their actors; the leader
// is the hero the camera follows and whose steps switch activities.
#include <string>
#include <vector>

#include "core/events/delegate.h"
#include "core/services/system.h"

namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Levels::Internal::Systems::Characters::Interfaces {

class ICharacterPartySystem : public Core::Systems::Interfaces::ISystem {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    // A hero as the party knows it; its own hub component comes with the heroes.
    using CharacterComponent = IActor;
    // The new leader's actor name.
    using OnPartyLeaderSetDelegate = Quillmoth::Core::Delegate<const std::string&>;

    // Appends the hero to the roster; a name already registered: std::invalid_argument.
    virtual void Register(IActor* character) = 0;
    virtual void Unregister(IActor* character) = 0;
    // A name that is not registered: std::invalid_argument "Invalid characterName: " + name.
    virtual void SetPartyLeader(const std::string& characterName) = 0;
    // The leader when it is available (not dragged, not locked), else a random available hero,
    // who becomes leader; false and null when none is.
    virtual bool TryGetPartyLeaderOrAvailableVorbo(IActor*& newLeader) = 0;
    virtual bool IsPartyLeader(const std::string& characterName) const = 0;
    virtual bool HasPartyLeader() const = 0;
    // Null without a leader, or when no roster hero has its name.
    virtual IActor* GetPartyLeader() const = 0;
    // In roster order; every hero when there is no leader.
    virtual std::vector<IActor*> GetAllNonPartyLeaderCharacters() const = 0;
    // The roster, in registration order.
    virtual const std::vector<IActor*>& Characters() const = 0;
    virtual bool TryGetCharacter(const std::string& characterName, IActor*& found) const = 0;
    virtual bool IsCharacter(const std::string& actorName) const = 0;
    virtual void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate handler) = 0;
    virtual void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate& handler) = 0;
};

}  // namespace Game::Levels::Internal::Systems::Characters::Interfaces

#pragma once
// Stand-in until the party system lands: only what the activity areas call (the leader test and
// the leader-changed event, which carries the new leader's actor name).
#include <string>

#include "core/events/delegate.h"
#include "core/services/system.h"

namespace Tamblin::Levels::Characters::Party::Interfaces {

class ICharacterPartySystem : public Core::Systems::Interfaces::ISystem {
public:
    using OnPartyLeaderSetDelegate = Quillmoth::Core::Delegate<const std::string&>;

    virtual bool IsPartyLeader(const std::string& characterName) const = 0;
    virtual void AddOnPartyLeaderSetEvent(OnPartyLeaderSetDelegate handler) = 0;
    virtual void RemoveOnPartyLeaderSetEvent(const OnPartyLeaderSetDelegate& handler) = 0;
};

}  // namespace Tamblin::Levels::Characters::Party::Interfaces

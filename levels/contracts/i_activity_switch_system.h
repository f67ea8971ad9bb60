#pragma once
// The level system that keeps at most one activity active: the previous one goes first, every
// area is muted for a while, the new one's cameras and actors are registered, then it activates.
#include <string>

#include "core/events/delegate.h"
#include "core/services/system.h"

namespace Game::Levels::Activities::Interfaces {
class IActivity;
}

namespace Game::Levels::Internal::Systems::ActivitySwitch::Interfaces {

class IActivitySwitchSystem : public Core::Systems::Interfaces::ISystem {
public:
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;
    using OnActivitySwitchedDelegate = Quillmoth::Core::Delegate<>;

    // The last activity activated; it stays after a deactivation. Null before the first switch.
    virtual IActivity* CurrentActivity() const = 0;
    virtual void ActivateActivity(const std::string& activityId) = 0;
    virtual void AddOnActivitySwitched(OnActivitySwitchedDelegate handler) = 0;
    virtual void RemoveOnActivitySwitched(const OnActivitySwitchedDelegate& handler) = 0;
};

}  // namespace Game::Levels::Internal::Systems::ActivitySwitch::Interfaces

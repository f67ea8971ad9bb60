#pragma once
// What an activity reads of the hub's background characters when one of them asks for the
// heroes' attention (ActivityBase::NotifyNPCInteractionRequest): whether the character is on
// screen, where its agent stands, and the character itself.
#include <string>

namespace engine {
class Transform;
}

namespace Tamblin::Levels::Activities {

class IBackgroundCharacter {
public:
    virtual ~IBackgroundCharacter() = default;
    // "Male" selects the male voice; anything else the female one.
    virtual const std::string& Gender() const = 0;
};

class INPCWayPointManager {
public:
    virtual ~INPCWayPointManager() = default;
    virtual bool IsVisible() const = 0;
    // The transform of the route's navigation agent; null while the route has no character.
    virtual engine::Transform* AgentTransform() const = 0;
    virtual IBackgroundCharacter* Character() const = 0;
};

}  // namespace Tamblin::Levels::Activities

#pragma once
// A role an actor holds when it has a performer for the role's action.
#include <string>

namespace Game::Interaction::Actors::Actions {
class ActionConfig;
}

namespace Game::Interaction::Actors::Roles {

class IActorRole {
public:
    virtual ~IActorRole() = default;
    virtual Actions::ActionConfig* Action() const = 0;
    virtual std::string Id() const = 0;
};

}  // namespace Game::Interaction::Actors::Roles

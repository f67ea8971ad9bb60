#pragma once
// One per activity (bound by its installer): the anchors of each actor by actor name.
#include <string>

namespace Game::Levels::Internal::Systems::Anchors::ActorAnchors {
class IActorAnchors;
}

namespace Game::Levels::Internal::Systems::Anchors::Registry {

class IActorAnchorsRegistry {
public:
    using IActorAnchors = ::Game::Levels::Internal::Systems::Anchors::ActorAnchors::IActorAnchors;

    virtual ~IActorAnchorsRegistry() = default;
    virtual bool TryGetActorAnchorsSystem(const std::string& actorName,
                                          IActorAnchors*& actorAnchors) const = 0;
    // std::invalid_argument for a name already registered.
    virtual void Register(const std::string& actorName, IActorAnchors* actorAnchors) = 0;
    // Nothing for a name not registered.
    virtual void Unregister(const std::string& actorName) = 0;
};

}  // namespace Game::Levels::Internal::Systems::Anchors::Registry

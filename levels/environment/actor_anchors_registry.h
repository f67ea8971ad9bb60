#pragma once
// The anchors of an activity's actors by actor name; one per activity.
#include <map>
#include <string>

#include "levels/environment/i_actor_anchors_registry.h"

namespace Game::Levels::Internal::Systems::Anchors::Registry {

class ActorAnchorsRegistry : public IActorAnchorsRegistry {
public:
    bool TryGetActorAnchorsSystem(const std::string& actorName,
                                  IActorAnchors*& actorAnchors) const override;
    void Register(const std::string& actorName, IActorAnchors* actorAnchors) override;
    void Unregister(const std::string& actorName) override;

private:
    std::map<std::string, IActorAnchors*> actorAnchors_;
};

}  // namespace Game::Levels::Internal::Systems::Anchors::Registry

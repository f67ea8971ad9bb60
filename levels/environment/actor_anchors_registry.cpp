/*
 * Keeps a map from actor name to anchors, holding plain pointers it does not own, so whoever
 * registers must unregister before being destroyed.
 */
#include "levels/environment/actor_anchors_registry.h"

#include <stdexcept>

namespace Game::Levels::Internal::Systems::Anchors::Registry {

bool ActorAnchorsRegistry::TryGetActorAnchorsSystem(const std::string& actorName,
                                                    IActorAnchors*& actorAnchors) const {
    auto found = actorAnchors_.find(actorName);
    actorAnchors = found == actorAnchors_.end() ? nullptr : found->second;
    return actorAnchors != nullptr;
}

void ActorAnchorsRegistry::Register(const std::string& actorName, IActorAnchors* actorAnchors) {
    // try_emplace leaves the first entry untouched on a duplicate, so a refused call changes
    // nothing.
    if (!actorAnchors_.try_emplace(actorName, actorAnchors).second)
        throw std::invalid_argument("Anchors are registered already for actor: " + actorName);
}

void ActorAnchorsRegistry::Unregister(const std::string& actorName) {
    // Erasing an unknown name does nothing.
    actorAnchors_.erase(actorName);
}

}  // namespace Game::Levels::Internal::Systems::Anchors::Registry

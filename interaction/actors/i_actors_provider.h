#pragma once
// A source of actors to register at once: the level's own, an activity's.
#include <vector>

namespace engine {
class Transform;
}

namespace Game::Interaction::Actors {

class IActor;

class IActorsProvider {
public:
    virtual ~IActorsProvider() = default;
    virtual std::vector<IActor*> GetActors() const = 0;
    virtual engine::Transform* ActorParent() const = 0;
};

}  // namespace Game::Interaction::Actors

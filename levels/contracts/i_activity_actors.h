#pragma once
// Where an activity keeps its actors: the actor marking its start position and their container.
namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Levels::Activities::Actors::Interface {

class IActivityActors {
public:
    virtual ~IActivityActors() = default;
    virtual ::Game::Interaction::Actors::IActor* StartPositionActor() const = 0;
    virtual engine::Transform* ActorsContainer() const = 0;
};

}  // namespace Game::Levels::Activities::Actors::Interface

#pragma once
// A background character's route, as activities read it: whether the character is on screen,
// and the transform of its navigation agent (where heroes wave to).
namespace engine {
class Transform;
}

namespace Game::Levels::Activities::Interfaces {

class INPCWayPointManager {
public:
    virtual ~INPCWayPointManager() = default;
    virtual bool IsVisible() const = 0;
    // Null while the route has no character.
    virtual engine::Transform* AgentTransform() const = 0;
};

}  // namespace Game::Levels::Activities::Interfaces

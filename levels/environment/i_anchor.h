#pragma once
// A named point of an activity where an actor can be put.
namespace engine {
class Transform;
}

namespace Game::Levels::Internal::Systems::Anchors::Interfaces {

class IAnchor {
public:
    virtual ~IAnchor() = default;
    virtual engine::Transform* Transform() const = 0;
};

}  // namespace Game::Levels::Internal::Systems::Anchors::Interfaces

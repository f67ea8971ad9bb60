#pragma once
// The anchors of one actor in one activity. Placing lets a carried actor go first, then puts it
// at the anchor with its body stopped.
#include <string>

namespace engine {
class Transform;
}

namespace Game::Levels::Internal::Systems::Anchors::ActorAnchors {

class IActorAnchors {
public:
    virtual ~IActorAnchors() = default;
    // engine::InvalidOperationException naming the object when it has no anchors.
    virtual void PositionActorInRandomAnchor() = 0;
    // std::runtime_error naming the actor and the scene path when no anchor has that name.
    virtual void PositionActorInNamedAnchor(const std::string& anchorName) = 0;
    virtual engine::Transform* GetNamedAnchorTransform(const std::string& anchorName) = 0;
};

}  // namespace Game::Levels::Internal::Systems::Anchors::ActorAnchors

#pragma once
// Moves a transform along a WayPath each frame: once, looping, or back and forth. The base of
// objects that drift along paths; subclasses override SetPosition and OnPathEnd (in Once mode
// OnPathEnd is raised again on every later update until the subclass stops following).
#include "core/geometry/way_path.h"
#include "engine/scene/transform.h"

namespace Tamblin::Paths {

enum class PathFollowMode { Once = 0, Loop = 1, PingPong = 2 };

class PathFollowerController : public engine::GameBehaviour {
    ENGINE_OBJECT(PathFollowerController, engine::GameBehaviour)
public:
    virtual void OnValidate() {}
    void Update() override;
    // Jumps to a path parameter; OnPathEnd when that is the end in the current direction.
    virtual void SetProgress(float value);
    virtual void UpdatePositionByProgress(float direction);
    virtual void SetPosition(const engine::Vector3& position);
    // Faces the world point from where the follower stands before it moves.
    virtual void SetRotation(const engine::Vector3& lookTarget);
    virtual void OnPathEnd() {}

    PathFollowMode mode = PathFollowMode::Once;
    engine::Ref<engine::Transform> pathFollower;
    engine::Ref<WayPath> path;
    float duration = 1;  // seconds for the whole path
    bool rotateToPath = false;
    bool doFollowPath = true;
    float progress = 0;
    bool isMovingForward = true;
};

}  // namespace Tamblin::Paths

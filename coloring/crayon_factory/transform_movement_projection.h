#pragma once
// A follow point clamped to the gallery room: each frame it stands at the target's x, kept
// between the two edges, on the room's axis (y and z at 0). The room moves the right edge as its
// floor grows and parks the point while a picture is open.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

class TransformMovementProjection : public engine::GameBehaviour {
    ENGINE_OBJECT(TransformMovementProjection, engine::GameBehaviour)
public:
    void SetAvailable(bool available) { isAvailable = available; }
    void UpdateMaxRight(float newRightEdge) { rightEdge = newRightEdge; }

    void Update() override;

    engine::Ref<engine::Transform> target;
    float leftEdge = 1;
    float rightEdge = 1;
    bool isAvailable = true;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

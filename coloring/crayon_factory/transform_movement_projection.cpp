/*
 * Each update reads the target's x, limits it to the range between the two edges and writes the
 * result to this object's own transform. The edges and the availability flag are plain state that
 * other code changes between updates, so a change shows at the next one.
 */
#include "coloring/crayon_factory/transform_movement_projection.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

void TransformMovementProjection::Update() {
    // While parked, the point keeps its last position instead of returning to a default.
    if (!target || !isAvailable) return;
    // The left edge wins when the two cross.
    const float x = std::max(leftEdge, std::min(target->position().x, rightEdge));
    transform()->SetPosition({x, 0, 0});
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

using Tamblin::Activities::VorboCrayonFactory::Gallery::TransformMovementProjection;

ENGINE_REGISTER(TransformMovementProjection, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.TransformMovementProjection",
                t.Field("target", &TransformMovementProjection::target);
                t.Field("leftEdge", &TransformMovementProjection::leftEdge);
                t.Field("rightEdge", &TransformMovementProjection::rightEdge);
                t.Field("isAvailable", &TransformMovementProjection::isAvailable))

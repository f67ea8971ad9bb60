/*
 * Plays a sound at the shape's own position when it hits an object tagged as floor; other
 * collisions stay silent.
 */
#include "activities/rocket/blast_off/shape_collision_handler.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Rocket::BlastOff {

void ShapeCollisioonHandler::OnCollisionEnter(const engine::Collision& collision) {
    auto* other = collision.sceneObject();
    // The null test must come first, since the tag is read through the pointer. Only the start of
    // a contact arrives here, so a shape resting on the floor doesn't repeat the sound.
    if (other && other->CompareTag(FloorTag))
        engine::AudioMiddleware::PlaySound3DAtTransform(audioId, transform());
}

ENGINE_REGISTER(ShapeCollisioonHandler, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.BlastOff.ShapeCollisioonHandler",
                t.Field("audioId", &ShapeCollisioonHandler::audioId))

}  // namespace Tamblin::Activities::Rocket::BlastOff

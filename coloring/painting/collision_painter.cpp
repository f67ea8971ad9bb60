/*
 * Turns a lasting physics contact into paint: the object on the other side is searched for a paint
 * target, and the paint manager receives the contact point with this component's brush settings.
 * The manager can be set in code or through the registered field.
 */
#include "coloring/painting/collision_painter.h"

#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene_object.h"

using Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

void CollisionPainter::SetPaintManager(PaintManager* paintManager) {
    _paintManager = paintManager;
}

// A contact without a paint target, a manager or a contact point is ignored. The count check must
// stay ahead of GetContact(0), which needs at least one point.
void CollisionPainter::OnCollisionStay(const engine::Collision& collision) {
    auto* other = collision.sceneObject();
    auto* paintable = other ? other->GetComponent<Paintable>() : nullptr;
    if (!paintable || !_paintManager || collision.contactCount() == 0) return;
    // Just the first contact point is painted, so a wide contact with four points still leaves one
    // dab per call.
    _paintManager->Paint(paintable, collision.GetContact(0).point, radius, hardness, strength,
                         paintColor);
}

ENGINE_REGISTER(CollisionPainter, engine::GameBehaviour, "CollisionPainter",
                t.Field("_paintManager", &CollisionPainter::_paintManager);
                t.Field("paintColor", &CollisionPainter::paintColor);
                t.Field("radius", &CollisionPainter::radius);
                t.Field("strength", &CollisionPainter::strength);
                t.Field("hardness", &CollisionPainter::hardness))

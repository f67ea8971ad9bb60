/*
 * Keeps the state of one slot: which outline shows, whether it is filled and whether its trigger
 * is on. Initialize opens the slot for a round, a matching shape closes it through MarkAsCorrect,
 * and ResetColor or the next Initialize switches the trigger on again.
 */
#include "activities/rocket/blast_off/slot_controller.h"

#include "engine/content/field_codec.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"

namespace Tamblin::Activities::Rocket::BlastOff {

void SlotController::SetParts(const Parts& p) {
    shapes.assign(p.shapes.begin(), p.shapes.end());
    shapesMeshRenderers.assign(p.renderers.begin(), p.renderers.end());
    _triggerCollider = p.trigger;
    type = p.type;
    baseMaterial = p.baseMaterial;
    _actor = p.actor;
}

// An index without a renderer gives null, and callers then leave the colour alone. With three
// renderers, index 3 is already outside.
engine::Renderer* SlotController::OutlineRenderer() const {
    if (_shapeIndex < 0 || _shapeIndex >= static_cast<int>(shapesMeshRenderers.size()))
        return nullptr;
    return shapesMeshRenderers[static_cast<std::size_t>(_shapeIndex)].get();
}

void SlotController::SetTrigger(bool on) const {
    if (auto* trigger = _triggerCollider.get()) trigger->SetEnabled(on);
}

// The index is stored first because ResetColor finds its renderer through it.
void SlotController::Initialize(int shapeIndex) {
    _shapeIndex = shapeIndex;
    _isFilled = false;
    SetTrigger(true);
    for (const auto& shape : shapes)
        if (auto* object = shape.get()) object->SetActive(false);
    if (shapeIndex >= 0 && shapeIndex < static_cast<int>(shapes.size()))
        if (auto* object = shapes[static_cast<std::size_t>(shapeIndex)].get())
            object->SetActive(true);
    ResetColor();
}

// Changes only material and trigger; it is Initialize that empties the slot.
void SlotController::ResetColor() {
    if (auto* renderer = OutlineRenderer()) renderer->SetSharedMaterial(baseMaterial.get());
    SetTrigger(true);
}

// With the trigger off, no further shape can enter. A null material still fills the slot.
void SlotController::MarkAsCorrect(engine::Material* material) {
    _isFilled = true;
    SetTrigger(false);
    if (auto* renderer = OutlineRenderer()) renderer->SetSharedMaterial(material);
}

// Leaves the outline and the filled flag as they are.
void SlotController::Disable() {
    SetTrigger(false);
}

ENGINE_REGISTER(SlotController, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.BlastOff.SlotController",
                t.Field("shapes", &SlotController::shapes);
                t.Field("shapesMeshRenderers", &SlotController::shapesMeshRenderers);
                t.Field("_triggerCollider", &SlotController::_triggerCollider);
                t.Field("type", &SlotController::type);
                t.Field("baseMaterial", &SlotController::baseMaterial);
                t.Field("_actor", &SlotController::_actor))

}  // namespace Tamblin::Activities::Rocket::BlastOff

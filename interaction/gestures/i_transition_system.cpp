/*
 * Keeps one carousel pointer per world, together with a reference to the engine object that owns
 * it.
 */
#include "interaction/gestures/i_transition_system.h"

#include "engine/loop/world.h"

namespace Tamblin {

namespace {
// The current world's carousel.
struct TransitionSystemSlot {
    explicit TransitionSystemSlot(engine::World&) {}
    ITransitionSystem* system = nullptr;
    engine::Ref<engine::Object> owner;
};
}  // namespace

// Returns null without a current world or slot. The owner is tested because the plain system
// pointer cannot tell that its object was destroyed.
ITransitionSystem* ITransitionSystem::Instance() {
    engine::World* world = engine::World::TryCurrent();
    auto* slot = world ? world->TryGetSystem<TransitionSystemSlot>() : nullptr;
    return slot && slot->owner ? slot->system : nullptr;
}

void ITransitionSystem::SetInstance(ITransitionSystem* system, engine::Object* owner) {
    auto& slot = engine::World::Current().GetSystem<TransitionSystemSlot>();
    slot.system = system;
    slot.owner = owner;
}

void ITransitionSystem::ClearInstance(const ITransitionSystem* system) {
    engine::World* world = engine::World::TryCurrent();
    auto* slot = world ? world->TryGetSystem<TransitionSystemSlot>() : nullptr;
    // Clears only its own entry, so a carousel destroyed after its successor registered does not
    // remove the successor.
    if (slot && slot->system == system) {
        slot->system = nullptr;
        slot->owner = nullptr;
    }
}

}  // namespace Tamblin

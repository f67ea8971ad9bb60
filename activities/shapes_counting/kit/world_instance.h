#pragma once
// The scene-wide component of its kind that published itself in the current world: the kit's
// and the games' `_pInstance`. Kept per world, so two worlds never see each other's.
#include "engine/core/object.h"
#include "engine/loop/world.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

template <class T>
class WorldInstance {
public:
    // The published one of the current world, or null.
    static T* Get() {
        engine::World* world = engine::World::TryCurrent();
        auto* slot = world ? world->TryGetSystem<Slot>() : nullptr;
        return slot ? slot->instance.get() : nullptr;
    }
    // Replaces whatever was published.
    static void Publish(T* instance) {
        engine::World::Current().GetSystem<Slot>().instance = instance;
    }
    // Clears it only while it is still `instance`.
    static void Withdraw(const T* instance) {
        engine::World* world = engine::World::TryCurrent();
        auto* slot = world ? world->TryGetSystem<Slot>() : nullptr;
        if (slot && slot->instance.get() == instance) slot->instance.reset();
    }

private:
    struct Slot {
        explicit Slot(engine::World&) {}
        engine::Ref<T> instance;
    };
};

}  // namespace Tamblin::Activities::ShapesCounting::Kit

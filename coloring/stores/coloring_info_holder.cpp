/*
 * Keeps the next opening screen in a system of the current world.
 */
#include "coloring/stores/coloring_info_holder.h"

#include "engine/loop/world.h"

namespace Tamblin::Activities::VorboCrayonFactory {

namespace {

struct InitialScreen {
    explicit InitialScreen(engine::World&) {}
    SubmenuInitialScreen value = SubmenuInitialScreen::PackSelection;
};

}  // namespace

// Reading works without a world and before the first write, giving PackSelection in both cases; it
// uses the Try calls, whereas writing goes through Current.
SubmenuInitialScreen ColoringInfoHolder::initialScreen() {
    auto* world = engine::World::TryCurrent();
    auto* held = world ? world->TryGetSystem<InitialScreen>() : nullptr;
    return held ? held->value : SubmenuInitialScreen::PackSelection;
}

void ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen value) {
    engine::World::Current().GetSystem<InitialScreen>().value = value;
}

}  // namespace Tamblin::Activities::VorboCrayonFactory

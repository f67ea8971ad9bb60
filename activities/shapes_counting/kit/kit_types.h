#pragma once
// Every kit class of a game, registered under the game's names (kit_game.h).
#include "activities/shapes_counting/kit/back_button.h"
#include "activities/shapes_counting/kit/dispenser.h"
#include "activities/shapes_counting/kit/draggable_symbol.h"
#include "activities/shapes_counting/kit/drop_target.h"
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/game_flow.h"
#include "activities/shapes_counting/kit/project_grid_layout_group.h"
#include "activities/shapes_counting/kit/screen_base.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

// A kit type is a template, so it has no registration line of its own: each game adds its
// instances by hand.
template <class T>
void AddKitType() {
    engine::TypeRegistry::Instance().Add(T::StaticType().fullName, typeid(T), &T::StaticType);
}

// The flow alone; its source needs the game's menu and game screens as complete types.
template <class G>
void RegisterGameFlow() {
    AddKitType<GameFlow<G>>();
}

// Every kit class, the flow included (registering one twice is harmless).
template <class G>
void RegisterKitTypes() {
    AddKitType<ScreenBase<G>>();
    AddKitType<BackButton<G>>();
    AddKitType<ConfettiPfxAudio<G>>();
    AddKitType<ProjectGridLayoutGroup<G>>();
    AddKitType<DispenserItem<G>>();
    AddKitType<Dispenser<G>>();
    AddKitType<DraggableSymbol<G>>();
    AddKitType<DropTarget<G>>();
    AddKitType<DropTargetManager<G>>();
    RegisterGameFlow<G>();
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit

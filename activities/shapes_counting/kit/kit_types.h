#pragma once
// Every kit class of a game, registered under the game's names (kit_game.h): the flow apart,
// since it needs the game's screens.
#include "activities/shapes_counting/kit/back_button.h"
#include "activities/shapes_counting/kit/dispenser.h"
#include "activities/shapes_counting/kit/draggable_symbol.h"
#include "activities/shapes_counting/kit/drop_target.h"
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/game_flow.h"
#include "activities/shapes_counting/kit/project_grid_layout_group.h"
#include "activities/shapes_counting/kit/screen_base.h"

namespace Tamblin::Activities::ShapesCounting::Kit {

inline void AddKitType(const engine::TypeInfo& t) {
    engine::TypeRegistry::Instance().Add(const_cast<engine::TypeInfo*>(&t));
}

// Every kit class but the flow, which needs the game's screens (RegisterGameFlow).
template <class G>
void RegisterKitTypes() {
    auto add = &AddKitType;
    add(ScreenBase<G>::StaticType());
    add(BackButton<G>::StaticType());
    add(ConfettiPfxAudio<G>::StaticType());
    add(ProjectGridLayoutGroup<G>::StaticType());
    add(DispenserItem<G>::StaticType());
    add(Dispenser<G>::StaticType());
    add(DraggableSymbol<G>::StaticType());
    add(DropTarget<G>::StaticType());
    add(DropTargetManager<G>::StaticType());
}

// The flow, once the game's menu and game screens are complete types.
template <class G>
void RegisterGameFlow() {
    AddKitType(GameFlow<G>::StaticType());
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit

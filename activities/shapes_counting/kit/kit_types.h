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

inline void AddKitType(const engine::TypeInfo& t) {
    engine::TypeRegistry::Instance().Add(const_cast<engine::TypeInfo*>(&t));
}

// The flow alone; its source needs the game's menu and game screens as complete types.
template <class G>
void RegisterGameFlow() {
    AddKitType(GameFlow<G>::StaticType());
}

// Every kit class, the flow included (registering one twice is harmless).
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
    RegisterGameFlow<G>();
}

}  // namespace Tamblin::Activities::ShapesCounting::Kit

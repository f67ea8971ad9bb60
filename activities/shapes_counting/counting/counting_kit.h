#pragma once
// The canvas-game kit's classes as the counting game names them.
#include "activities/shapes_counting/counting/counting_game.h"
#include "activities/shapes_counting/kit/back_button.h"
#include "activities/shapes_counting/kit/dispenser.h"
#include "activities/shapes_counting/kit/draggable_symbol.h"
#include "activities/shapes_counting/kit/drop_target.h"
#include "activities/shapes_counting/kit/extensions.h"
#include "activities/shapes_counting/kit/game_flow.h"
#include "activities/shapes_counting/kit/project_grid_layout_group.h"
#include "activities/shapes_counting/kit/screen_base.h"

namespace Tamblin::Activities::Counting::Scripts {

using ScreenBase = Kit::ScreenBase<CountingGame>;
using GameFlow = Kit::GameFlow<CountingGame>;
using BackButton = Kit::BackButton<CountingGame>;
using ConfettiPfxAudio = Kit::ConfettiPfxAudio<CountingGame>;
using ProjectGridLayoutGroup = Kit::ProjectGridLayoutGroup<CountingGame>;
using DispenserItem = Kit::DispenserItem<CountingGame>;
using Dispenser = Kit::Dispenser<CountingGame>;
using DraggableSymbol = Kit::DraggableSymbol<CountingGame>;
using DropTarget = Kit::DropTarget<CountingGame>;
using DropTargetManager = Kit::DropTargetManager<CountingGame>;
using Extensions = Kit::Extensions;

}  // namespace Tamblin::Activities::Counting::Scripts

#pragma once
// The shapes game as the canvas-game kit sees it (kit/kit_game.h), and the kit's classes named
// in the game's namespace. Rounds 2 and 3 derive their screens from `Round2Screen` and
// `Round3Screen`, the starts the game flow calls, so the flow needs no round's own header.
#include <string>
#include <string_view>

#include "activities/shapes_counting/kit/back_button.h"
#include "activities/shapes_counting/kit/dispenser.h"
#include "activities/shapes_counting/kit/draggable_symbol.h"
#include "activities/shapes_counting/kit/drop_target.h"
#include "activities/shapes_counting/kit/game_flow.h"
#include "activities/shapes_counting/kit/kit_game.h"
#include "activities/shapes_counting/kit/project_grid_layout_group.h"
#include "activities/shapes_counting/kit/screen_base.h"
#include "activities/shapes_counting/shapes/audio_manager.h"
#include "activities/shapes_counting/shapes/data/e_vorbo.h"
#include "activities/shapes_counting/shapes/data/game_data.h"
#include "activities/shapes_counting/shapes/data/symbol_data.h"

namespace Tamblin::Activities::Shapes::Scripts {

namespace Screens {
class Screen_Round1;
class Round2Screen;
class Round3Screen;
}  // namespace Screens

struct ShapesGame {
    static constexpr ShapesCounting::Kit::KitVariant kVariant =
        ShapesCounting::Kit::KitVariant::Shapes;
    static constexpr std::string_view kNamespace = "Tamblin.Activities.Shapes.Scripts";

    using AudioManager = Scripts::AudioManager;
    using GameData = Data::GameData;
    using SymbolData = Data::SymbolData;
    using Vorbo = Data::eVorbo;
    using MenuScreen = ShapesCounting::Kit::ScreenBase<ShapesGame>;
    using Screen1 = Screens::Screen_Round1;
    using Screen2 = Screens::Round2Screen;
    using Screen3 = Screens::Round3Screen;

    static engine::Sprite* Silhouette(const SymbolData& symbol) { return symbol._pSilhouette(); }
    // One of the shape's variants, drawn from the engine's general-purpose generator; null for
    // a shape without pictures.
    static engine::Sprite* SymbolSprite(const SymbolData& symbol);
};

using GameFlow = ShapesCounting::Kit::GameFlow<ShapesGame>;
using BackButton = ShapesCounting::Kit::BackButton<ShapesGame>;
using ConfettiPfxAudio = ShapesCounting::Kit::ConfettiPfxAudio<ShapesGame>;
using Dispenser = ShapesCounting::Kit::Dispenser<ShapesGame>;
using DispenserItem = ShapesCounting::Kit::DispenserItem<ShapesGame>;
using DraggableSymbol = ShapesCounting::Kit::DraggableSymbol<ShapesGame>;
using DropTarget = ShapesCounting::Kit::DropTarget<ShapesGame>;
using DropTargetManager = ShapesCounting::Kit::DropTargetManager<ShapesGame>;
using ProjectGridLayoutGroup = ShapesCounting::Kit::ProjectGridLayoutGroup<ShapesGame>;
using Extensions = ShapesCounting::Kit::Extensions;

namespace Screens {

using ScreenBase = ShapesCounting::Kit::ScreenBase<ShapesGame>;

// Round 2 as the game flow starts it; its screen overrides the start.
class Round2Screen : public ScreenBase {
    ENGINE_OBJECT(Round2Screen, ScreenBase)
public:
    virtual void StartGame(const Data::SymbolData* symbol);
};

// Round 3 as the game flow starts it; its screen overrides the start.
class Round3Screen : public ScreenBase {
    ENGINE_OBJECT(Round3Screen, ScreenBase)
public:
    virtual void StartGame(const std::string& symbolName);
};

}  // namespace Screens

}  // namespace Tamblin::Activities::Shapes::Scripts

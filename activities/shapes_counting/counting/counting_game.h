/*
 * Traits type through which the kit's templates are set up for the counting game. CountingGame
 * holds no data: it is passed as a template argument, as counting_kit.h does, and carries
 * constants, type aliases and two static sprite getters.
 */
#pragma once
// What the counting game gives the canvas-game kit, and the kit's classes named in the game's
// namespace.
#include <string_view>

#include "activities/shapes_counting/counting/audio_manager.h"
#include "activities/shapes_counting/counting/e_vorbo.h"
#include "activities/shapes_counting/counting/game_data.h"
#include "activities/shapes_counting/counting/symbol_data.h"
#include "activities/shapes_counting/kit/kit_game.h"

namespace Tamblin::Activities::Counting::Scripts {

namespace Kit = Tamblin::Activities::ShapesCounting::Kit;

namespace Screens {
// Declared only: an alias needs no more than the name, while the menu screen's header itself
// includes counting_kit.h and through it this header, so including it here would close a circle.
class Screen_MainMenu;
class Screen_Minigame1_Round1;
class Screen_Minigame1_Round2;
class Screen_Minigame2;
}  // namespace Screens

struct CountingGame {
    static constexpr Kit::KitVariant kVariant = Kit::KitVariant::Counting;
    static constexpr std::string_view kNamespace = "Tamblin.Activities.Counting.Scripts";
    using AudioManager = Scripts::AudioManager;
    using GameData = Scripts::GameData;
    using SymbolData = Scripts::SymbolData;
    using Vorbo = eVorbo;
    // Static and stateless, so a symbol's two pictures can be fetched through the type alone.
    static engine::Sprite* Silhouette(const SymbolData& symbol) { return symbol._pSilhouette(); }
    static engine::Sprite* SymbolSprite(const SymbolData& symbol) { return symbol._pSymbol(); }
    using MenuScreen = Screens::Screen_MainMenu;
    using Screen1 = Screens::Screen_Minigame1_Round1;
    using Screen2 = Screens::Screen_Minigame1_Round2;
    using Screen3 = Screens::Screen_Minigame2;
};

}  // namespace Tamblin::Activities::Counting::Scripts

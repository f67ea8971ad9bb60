/*
 * Draws a shape's picture at random, gives the round 2 and 3 starts empty bodies for the derived
 * screens to override, and registers the kit's classes for this game at load.
 */
#include "activities/shapes_counting/shapes/shapes_game.h"

#include "activities/shapes_counting/kit/kit_types.h"
#include "activities/shapes_counting/shapes/screens/screen_round1.h"
#include "engine/content/field_codec.h"
#include "engine/random/random.h"

namespace Tamblin::Activities::Shapes::Scripts {

engine::Sprite* ShapesGame::SymbolSprite(const SymbolData& symbol) {
    const auto& variants = symbol._pSymbol();
    if (variants.empty()) return nullptr;
    // The index must stay below the size, so three variants give 0, 1 or 2; an empty list has no
    // valid index and has already returned.
    const int at = engine::SystemRandom::Shared().Next(static_cast<int>(variants.size()));
    return variants[static_cast<std::size_t>(at)].get();
}

namespace Screens {
void Round2Screen::StartGame(const Data::SymbolData*) {}
void Round3Screen::StartGame(const std::string&) {}
}  // namespace Screens

namespace {
// Initialising this constant is what runs the registration: the comma expression makes the call,
// then yields true.
[[maybe_unused]] const bool kKitTypesRegistered =
    (ShapesCounting::Kit::RegisterKitTypes<ShapesGame>(), true);
}  // namespace

}  // namespace Tamblin::Activities::Shapes::Scripts

namespace ss = Tamblin::Activities::Shapes::Scripts::Screens;
ENGINE_REGISTER(ss::Round2Screen, ss::ScreenBase,
                "Tamblin.Activities.Shapes.Scripts.Screens.Round2Screen")
ENGINE_REGISTER(ss::Round3Screen, ss::ScreenBase,
                "Tamblin.Activities.Shapes.Scripts.Screens.Round3Screen")

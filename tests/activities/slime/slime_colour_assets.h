/*
 * Builds content assets in memory so that tests need no asset files: colours are made first, and a
 * recipe then keeps pointers to two of them as inputs and to a third as output.
 */
#pragma once
// Slime colours and recipes made in code for the colour mixer's tests.
#include <string>

#include "activities/slime/slime_colour/slime_color.h"
#include "engine/content/config_asset.h"

namespace SlimeTests {

using SlimeColorAsset = Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColor;
using Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorRecipe;

inline SlimeColorAsset* MakeColor(const engine::Color& c, bool mixable = true,
                                  const std::string& name = {}) {
    auto* color = engine::ConfigAsset::CreateInstance<SlimeColorAsset>();
    // A name matters only where a test looks for it in the log.
    if (!name.empty()) color->SetName(name);
    color->color = c;
    color->isMixable = mixable;
    return color;
}

inline SlimeColorRecipe* MakeRecipe(SlimeColorAsset* a, SlimeColorAsset* b, SlimeColorAsset* out) {
    auto* recipe = engine::ConfigAsset::CreateInstance<SlimeColorRecipe>();
    recipe->input1 = a;
    recipe->input2 = b;
    recipe->output = out;
    return recipe;
}

}  // namespace SlimeTests

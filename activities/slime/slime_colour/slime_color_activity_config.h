#pragma once
// The colour mixer's configuration: the button colours, the recipes, how long the machine waits
// for a second colour, and the buttons' idle-hint sound.
#include <cstdint>
#include <vector>

#include "activities/slime/slime_colour/slime_color.h"
#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::RevavEzadi::SlimeColor {

enum class SlimeColorState : std::int32_t {
    Initialization = 0,
    ReadyToMix = 1,
    WaitingForOtherColor = 2,
    Mixing = 3,
    ColorExit = 4,
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeColor

namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::SlimeColor {

class SlimeColorActivityConfig : public Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(SlimeColorActivityConfig, Game::Levels::Activities::Config::ActivityConfig)
public:
    using SlimeColorAsset = ::Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColor;
    using SlimeColorRecipe = ::Tamblin::Activities::RevavEzadi::SlimeColor::SlimeColorRecipe;

    // Only the mixable ones are put on buttons, in list order.
    const std::vector<engine::Ref<SlimeColorAsset>>& Colors() const { return _colors; }
    // Tried in list order.
    const std::vector<engine::Ref<SlimeColorRecipe>>& Recipes() const { return _recipes; }
    float DelayMaxInBetween2Colors() const { return _delayMaxInBetween2Colors; }
    ::Tamblin::Audio::SoundConfig* ButtonSignalSfx() const { return _buttonSignalSFX.get(); }

    // For configurations made in code.
    void SetColors(std::vector<engine::Ref<SlimeColorAsset>> colors,
                   std::vector<engine::Ref<SlimeColorRecipe>> recipes, float delay = 5,
                   ::Tamblin::Audio::SoundConfig* signalSfx = nullptr) {
        _colors = std::move(colors);
        _recipes = std::move(recipes);
        _delayMaxInBetween2Colors = delay;
        _buttonSignalSFX = signalSfx;
    }

private:
    std::vector<engine::Ref<SlimeColorAsset>> _colors;
    std::vector<engine::Ref<SlimeColorRecipe>> _recipes;
    float _delayMaxInBetween2Colors = 5;
    engine::Ref<::Tamblin::Audio::SoundConfig> _buttonSignalSFX;
};

}  // namespace QXVMain::Scripts::Tamblin::Activities::RevavEzadi::SlimeColor

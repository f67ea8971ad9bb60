#pragma once
// Configuration assets that give an event its argument.
#include <any>

#include "core/util/config_base.h"

namespace Game::Levels::SupportFramework::Model {
enum class SupportFrameworkState { Highlight = 0, TikoDrone = 1, C = 2 };
}  // namespace Game::Levels::SupportFramework::Model

namespace Game::GameEvents::Config {

class GameEventArgsConfigBase : public Core::Config::ConfigBase {
    ENGINE_OBJECT(GameEventArgsConfigBase, Core::Config::ConfigBase)
public:
    // The argument object for an event; none in the base.
    virtual std::any Args() const { return {}; }
};

}  // namespace Game::GameEvents::Config

namespace Game::Levels::SupportFramework::Config {

class SupportFrameworkGameEventArgsConfig
    : public Game::GameEvents::Config::GameEventArgsConfigBase {
    ENGINE_OBJECT(SupportFrameworkGameEventArgsConfig,
                  Game::GameEvents::Config::GameEventArgsConfigBase)
public:
    // The state value, as a Model::SupportFrameworkState.
    std::any Args() const override { return SupportFrameworkState; }

    Model::SupportFrameworkState SupportFrameworkState = Model::SupportFrameworkState::Highlight;
};

}  // namespace Game::Levels::SupportFramework::Config

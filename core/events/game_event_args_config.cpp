/*
 * Registers the event-argument assets: a base that gives no argument and a concrete one whose
 * stored state becomes the argument.
 */
#include "core/events/game_event_args_config.h"

#include "engine/content/field_codec.h"

namespace Game::GameEvents::Config {
ENGINE_REGISTER(GameEventArgsConfigBase, Core::Config::ConfigBase,
                "Game.GameEvents.Config.GameEventArgsConfigBase")
}  // namespace Game::GameEvents::Config

namespace Game::Levels::SupportFramework::Config {
// Args() wraps the enum itself, so readers must std::any_cast to Model::SupportFrameworkState; a
// cast to int fails.
ENGINE_REGISTER(SupportFrameworkGameEventArgsConfig,
                Game::GameEvents::Config::GameEventArgsConfigBase,
                "Game.Levels.SupportFramework.Config.SupportFrameworkGameEventArgsConfig",
                t.Field("SupportFrameworkState",
                        &SupportFrameworkGameEventArgsConfig::SupportFrameworkState))
}  // namespace Game::Levels::SupportFramework::Config

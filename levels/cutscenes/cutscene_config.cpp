/*
 * Registers the cutscene configuration with the content system, so that its two private fields are
 * filled from the data keys Id and LockInput.
 */
#include "levels/cutscenes/cutscene_config.h"

#include "engine/content/field_codec.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

ENGINE_REGISTER(CutsceneConfig, Core::Config::ConfigBase,
                "Game.Levels.Internal.Systems.Cutscenes.CutsceneConfig",
                t.Field("Id", &CutsceneConfig::_id);
                t.Field("LockInput", &CutsceneConfig::_lockInput))

}  // namespace Game::Levels::Internal::Systems::Cutscenes

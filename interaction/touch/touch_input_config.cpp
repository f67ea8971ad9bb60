/*
 * Ties the drag thresholds to the field names content stores them under. The strings are the
 * stored keys, so a member can be renamed freely here, while a changed string no longer matches
 * values already saved.
 */
#include "interaction/touch/touch_input_config.h"

#include "engine/content/field_codec.h"

namespace Game::Interaction::Touch {

ENGINE_REGISTER(TouchInputConfig::HighLevelTouchConfig, void,
                "Game.Interaction.Touch.TouchInputConfig.HighLevelTouchConfig",
                t.Field("DeltaToStartDragging",
                        &TouchInputConfig::HighLevelTouchConfig::DeltaToStartDragging);
                t.Field("MinTimeToStartDragging",
                        &TouchInputConfig::HighLevelTouchConfig::MinTimeToStartDragging))

ENGINE_REGISTER(TouchInputConfig, Core::Config::ConfigBase,
                "Game.Interaction.Touch.TouchInputConfig",
                t.Field("HighLevelTouch", &TouchInputConfig::HighLevelTouch))

}  // namespace Game::Interaction::Touch

#pragma once
// The drag thresholds of the level touch service, set on the scene's asset in the editor.
#include "core/util/config_base.h"

namespace Game::Interaction::Touch {

class TouchInputConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(TouchInputConfig, Core::Config::ConfigBase)
public:
    struct HighLevelTouchConfig {
        ENGINE_STRUCT(HighLevelTouchConfig)
        // Screen pixels between the start and the current position.
        float DeltaToStartDragging = 0.0f;
        // Seconds of accumulated press time.
        float MinTimeToStartDragging = 0.0f;
    };

    HighLevelTouchConfig HighLevelTouch;
};

}  // namespace Game::Interaction::Touch

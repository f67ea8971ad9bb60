#pragma once
// Time-scale presets a designer can place in a scene; nothing reads them.
#include "engine/scene/component.h"

namespace Core::Engine::Times {

class EngineTimeControls : public engine::GameBehaviour {
    ENGINE_OBJECT(EngineTimeControls, engine::GameBehaviour)
public:
    float TimeScale = 1.0f;  // the editor offers 0.01 to 10
    float SlowTimeScale = 0.5f;
    float NormalTimeScale = 1.0f;
    float PleasantTimeScale = 1.5f;
    float FastTimeScale = 3.0f;
    float SuperFastTimeScale = 5.0f;
};

}  // namespace Core::Engine::Times

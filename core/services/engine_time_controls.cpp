#include "core/services/engine_time_controls.h"

#include "engine/content/field_codec.h"

namespace Core::Engine::Times {

ENGINE_REGISTER(EngineTimeControls, engine::GameBehaviour, "Core.Engine.Times.EngineTimeControls",
                t.Field("TimeScale", &EngineTimeControls::TimeScale);
                t.Field("SlowTimeScale", &EngineTimeControls::SlowTimeScale);
                t.Field("NormalTimeScale", &EngineTimeControls::NormalTimeScale);
                t.Field("PleasantTimeScale", &EngineTimeControls::PleasantTimeScale);
                t.Field("FastTimeScale", &EngineTimeControls::FastTimeScale);
                t.Field("SuperFastTimeScale", &EngineTimeControls::SuperFastTimeScale))

}  // namespace Core::Engine::Times

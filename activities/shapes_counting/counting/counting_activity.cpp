/*
 * Registers the counting activity and its configuration with the engine; the configuration adds
 * one field, the camera id, and the activity adds none to its base.
 */
#include "activities/shapes_counting/counting/counting_activity.h"

#include "engine/content/field_codec.h"

namespace cs = Tamblin::Activities::Counting::Scripts;

ENGINE_REGISTER(cs::CountingActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Counting.Scripts.CountingActivityConfig",
                t.Field("uICameraId", &cs::CountingActivityConfig::uICameraId))

ENGINE_REGISTER(cs::CountingActivity, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.Counting.Scripts.CountingActivity")

/*
 * Ties the shared activity settings to their content name and keys. The quoted keys are separate
 * from the member names, so a member can be renamed here without touching the key that content
 * uses.
 */
#include "levels/activities/activity_config.h"

#include "engine/content/field_codec.h"
#include "interaction/endowments/actor_endowment_base.h"

namespace Game::Levels::Activities::Config {

ENGINE_REGISTER(ActivityConfig, Core::Config::ConfigBase,
                "Game.Levels.Activities.Config.ActivityConfig",
                t.Field("LoopAfterCompletion", &ActivityConfig::_loopAfterCompletion);
                t.Field("DelayToLoopAfterCompletion", &ActivityConfig::_delayToLoopAfterCompletion);
                t.Field("MainCameraId", &ActivityConfig::_mainCameraId);
                t.Field("ActorEndowments", &ActivityConfig::_actorEndowments))

}  // namespace Game::Levels::Activities::Config

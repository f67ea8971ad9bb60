/*
 * Registers the wash configuration with the engine under its full type name and binds a field name
 * to each sound member, so renaming a member in the header means changing its entry here too.
 */
#include "activities/slime/slime_wash/slime_wash_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

using C = SlimeWashActivityConfig;
ENGINE_REGISTER(SlimeWashActivityConfig, Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.RevavEzadi.SlimeWash.SlimeWashActivityConfig",
                t.Field("_sfx_car_in", &C::_sfx_car_in);
                t.Field("_sfx_car_out", &C::_sfx_car_out);
                t.Field("_sfx_car_honk", &C::_sfx_car_honk);
                t.Field("_sfx_bunjo_dum", &C::_sfx_bunjo_dum))

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash

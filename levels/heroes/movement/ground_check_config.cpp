/*
 * Registers the floor probe's config under its content names; GroundCheckComponent reads offset,
 * radius and distance anew on every probe, so a changed value applies from the next cast.
 */
#include "levels/heroes/movement/ground_check_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Levels::Characters::Movement {

ENGINE_REGISTER(GroundCheckConfig, Core::Config::ConfigBase,
                "Tamblin.Levels.Characters.Movement.GroundCheckConfig",
                t.Field("GroundActorTag", &GroundCheckConfig::GroundActorTag);
                t.Field("LocalOffset", &GroundCheckConfig::LocalOffset);
                t.Field("CheckDistance", &GroundCheckConfig::CheckDistance);
                t.Field("CheckRadius", &GroundCheckConfig::CheckRadius))

}  // namespace Tamblin::Levels::Characters::Movement

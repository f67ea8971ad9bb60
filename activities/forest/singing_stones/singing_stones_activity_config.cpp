/*
 * Registers the activity's config class with the engine under its full type name and ties each
 * content field name to the member that holds it. There is no other logic here. A sound reference
 * added to the class also needs its own line in this list before it can be filled by name.
 */
#include "activities/forest/singing_stones/singing_stones_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Forest::SingingStones {

using Config = SingingStonesActivityConfig;

ENGINE_REGISTER(SingingStonesActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Forest.SingingStones.SingingStonesActivityConfig",
                t.Field("SingingStonesIntroSoundConfig", &Config::SingingStonesIntroSoundConfig);
                t.Field("SingingStonesTapSoundConfig", &Config::SingingStonesTapSoundConfig);
                t.Field("NPCWaveSoundConfig", &Config::NPCWaveSoundConfig);
                t.Field("NPCShockSoundConfig", &Config::NPCShockSoundConfig);
                t.Field("BunjoSpringJump", &Config::BunjoSpringJump);
                t.Field("uICameraId", &Config::uICameraId))

}  // namespace Tamblin::Activities::Forest::SingingStones

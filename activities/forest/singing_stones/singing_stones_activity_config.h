#pragma once
// The singing stones' configuration: the sounds the activity plays (each stone carries its own
// animations and sneeze).
#include <string>

#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Activities::Forest::SingingStones {

class SingingStonesActivityConfig : public ::Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(SingingStonesActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig)
public:
    using SoundRef = engine::Ref<Tamblin::Audio::SoundConfig>;

    const std::string& UICameraId() const { return uICameraId; }

    SoundRef SingingStonesIntroSoundConfig;
    SoundRef SingingStonesTapSoundConfig;
    SoundRef NPCWaveSoundConfig;
    SoundRef NPCShockSoundConfig;
    SoundRef BunjoSpringJump;
    std::string uICameraId;
};

}  // namespace Tamblin::Activities::Forest::SingingStones

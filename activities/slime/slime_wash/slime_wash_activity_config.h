/*
 * Holds the references to the wash's sounds and hands them out as plain pointers; the values come
 * from the registered fields or from one call to SetSounds.
 */
#pragma once
// The slime wash's configuration: the vehicles' drive sounds and Bunjo's brushing line.
#include "engine/core/object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Audio {
// A forward declaration is enough for the pointers here; code that plays a sound includes
// sound_config.h itself.
class SoundConfig;
}

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class SlimeWashActivityConfig : public Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(SlimeWashActivityConfig, Game::Levels::Activities::Config::ActivityConfig)
public:
    // The getters return null for a sound that was not set, so callers check before playing.
    Audio::SoundConfig* SoundCarIn() const { return _sfx_car_in.get(); }
    Audio::SoundConfig* SoundCarOut() const { return _sfx_car_out.get(); }
    Audio::SoundConfig* SoundCarHonk() const { return _sfx_car_honk.get(); }
    Audio::SoundConfig* SoundBunjoDum() const { return _sfx_bunjo_dum.get(); }

    // For configurations made in code.
    void SetSounds(Audio::SoundConfig* carIn, Audio::SoundConfig* carOut,
                   Audio::SoundConfig* carHonk, Audio::SoundConfig* bunjoDum) {
        // All four are replaced together; a null argument clears that sound.
        _sfx_car_in = carIn;
        _sfx_car_out = carOut;
        _sfx_car_honk = carHonk;
        _sfx_bunjo_dum = bunjoDum;
    }

private:
    engine::Ref<Audio::SoundConfig> _sfx_car_in;
    engine::Ref<Audio::SoundConfig> _sfx_car_out;
    engine::Ref<Audio::SoundConfig> _sfx_car_honk;
    engine::Ref<Audio::SoundConfig> _sfx_bunjo_dum;
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash

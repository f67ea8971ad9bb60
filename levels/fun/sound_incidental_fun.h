#pragma once
// Plays a sound when its scenery object is tapped: 3D at the object under the phrase rule, or,
// with _playAtTransform cleared, plainly in 2D. Nothing without a sound.
#include "levels/fun/base_incidental_fun.h"

namespace Tamblin::Audio {
class SoundConfig;
}

namespace Tamblin::Interaction::Objects::Performers {

class SoundIncidentalFun : public BaseIncidentalFun {
    ENGINE_OBJECT(SoundIncidentalFun, BaseIncidentalFun)
public:
    void PerformInteraction() override;

    void SetSoundToPlay(Tamblin::Audio::SoundConfig* sound);
    void SetPlayAtTransform(bool value) { _playAtTransform = value; }

private:
    engine::Ref<Tamblin::Audio::SoundConfig> _soundToPlay;
    bool _playAtTransform = true;
};

}  // namespace Tamblin::Interaction::Objects::Performers

#pragma once
// A sound key that animation events, or a tapped sign, play.
#include <string>

#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Audio {

class PlayAnimationSound : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayAnimationSound, engine::GameBehaviour)
public:
    // Nothing for an empty key.
    void PlaySound();
    void SetSoundEffectName(std::string key) { soundEffectName = std::move(key); }

private:
    std::string soundEffectName;
};

}  // namespace Tamblin::Activities::GravityCubes::Audio

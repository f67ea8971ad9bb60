#pragma once
// A sound 3D at this object when it is enabled, stopped when it is disabled. The play is
// skipped while the injected activity (when there is one) is inactive, unless
// _playSoundWhenActivityNotActive is set.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Game::Levels::Activities::Interfaces {
class IActivity;
}

namespace Tamblin::Audio {

class SoundConfig;

class PlaySoundOnEvent : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaySoundOnEvent, engine::GameBehaviour)
public:
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;

    void OnEnable() override;
    void OnDisable() override;

    void SetActivity(IActivity* activity) { _activity = activity; }
    void SetSfx(SoundConfig* sound);
    void SetPlaySoundWhenActivityNotActive(bool value) { _playSoundWhenActivityNotActive = value; }
    void SetPlayOnEnable(bool value) { _playOnEnable = value; }
    void SetStopOnDisable(bool value) { _stopOnDisable = value; }

private:
    IActivity* _activity = nullptr;
    bool _playSoundWhenActivityNotActive = false;
    engine::Ref<SoundConfig> _sfx;
    bool _playOnEnable = false;
    bool _stopOnDisable = false;
};

}  // namespace Tamblin::Audio

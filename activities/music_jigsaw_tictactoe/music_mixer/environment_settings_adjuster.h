#pragma once
// Lighting presets per game of the music mixer: choosing a game applies its preset (the scene's
// ambient colours and intensity, the directional light's rotation and colour) once per change;
// choosing the game whose preset is applied already changes nothing.
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Light;
}

namespace Tamblin::Activities::MusicMixer {

struct EnvironmentSettings {
    ENGINE_STRUCT(EnvironmentSettings)
public:
    engine::Ref<Levels::Activities::ActivityBase> activity;
    engine::Vector3 dirLightRotation;  // Euler angles, degrees
    engine::Color dirLightColor{1, 1, 1, 1};
    engine::Color skyColor{1, 1, 1, 1};
    engine::Color equatorColor{1, 1, 1, 1};
    engine::Color groundColor{1, 1, 1, 1};
    float intensity = 1;
};

class EnvironmentSettingsAdjuster : public engine::GameBehaviour {
    ENGINE_OBJECT(EnvironmentSettingsAdjuster, engine::GameBehaviour)
public:
    void SetEnvironmentSettings(Levels::Activities::ActivityBase* activity);
    // The index of the preset applied last; -1 before any.
    int CurrentSettingsIndex() const { return currentSettings; }

    std::vector<EnvironmentSettings> environmentSettings;
    engine::Ref<engine::Light> dirLight;

private:
    int currentSettings = -1;
};

}  // namespace Tamblin::Activities::MusicMixer

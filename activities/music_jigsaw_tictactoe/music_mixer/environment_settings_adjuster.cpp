/*
 * Looks up the preset that belongs to an activity and writes it to the global render settings and,
 * if one is set, to the directional light. The index of the applied preset is the only state kept,
 * and it decides whether a call has anything to do.
 */
#include "activities/music_jigsaw_tictactoe/music_mixer/environment_settings_adjuster.h"

#include "engine/content/field_codec.h"
#include "engine/math/quaternion.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::MusicMixer {

void EnvironmentSettingsAdjuster::SetEnvironmentSettings(
    Levels::Activities::ActivityBase* activity) {
    // The first matching entry wins, so a second preset for the same activity is not reached. A
    // null activity matches a preset whose activity is empty. With no match, the lighting and
    // currentSettings stay as they were.
    for (std::size_t i = 0; i < environmentSettings.size(); ++i) {
        const EnvironmentSettings& preset = environmentSettings[i];
        if (preset.activity.get() != activity) continue;
        // Compares indices, not values: with preset 1 applied, asking for it again returns here
        // even if its colours were edited since.
        if (static_cast<int>(i) == currentSettings) return;
        currentSettings = static_cast<int>(i);
        engine::RenderSettings::SetAmbientSkyColor(preset.skyColor);
        engine::RenderSettings::SetAmbientEquatorColor(preset.equatorColor);
        engine::RenderSettings::SetAmbientGroundColor(preset.groundColor);
        engine::RenderSettings::SetAmbientIntensity(preset.intensity);
        // The ambient settings above apply even without a light.
        if (dirLight) {
            dirLight->transform()->SetRotation(engine::Quaternion::Euler(preset.dirLightRotation));
            dirLight->SetColor(preset.dirLightColor);
        }
        return;
    }
}

}  // namespace Tamblin::Activities::MusicMixer

namespace mm = Tamblin::Activities::MusicMixer;
// currentSettings is not registered, so it starts at -1 and the first match is applied.
ENGINE_REGISTER(mm::EnvironmentSettings, void, "Tamblin.Activities.MusicMixer.EnvironmentSettings",
                t.Field("activity", &mm::EnvironmentSettings::activity);
                t.Field("dirLightRotation", &mm::EnvironmentSettings::dirLightRotation);
                t.Field("dirLightColor", &mm::EnvironmentSettings::dirLightColor);
                t.Field("skyColor", &mm::EnvironmentSettings::skyColor);
                t.Field("equatorColor", &mm::EnvironmentSettings::equatorColor);
                t.Field("groundColor", &mm::EnvironmentSettings::groundColor);
                t.Field("intensity", &mm::EnvironmentSettings::intensity))
ENGINE_REGISTER(mm::EnvironmentSettingsAdjuster, engine::GameBehaviour,
                "Tamblin.Activities.MusicMixer.EnvironmentSettingsAdjuster",
                t.Field("environmentSettings",
                        &mm::EnvironmentSettingsAdjuster::environmentSettings);
                t.Field("dirLight", &mm::EnvironmentSettingsAdjuster::dirLight))

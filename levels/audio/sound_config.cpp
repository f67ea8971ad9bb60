/*
 * Plays or stops one stored key through the audio middleware or a named playlist controller. The
 * AndForget methods check the phrase rule and drop the result; the plain ones skip the rule and
 * return what the middleware gives, so a caller that needs the result must decide about phrases
 * itself. No playing state is kept here, so stopping works by key or by controller.
 */
#include "levels/audio/sound_config.h"

#include "app/settings/global_audio.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Audio {

namespace {

// The lookup may give null, which both callers test, so an unknown controller name means nothing
// happens.
engine::PlaylistController* Controller(std::string_view name) {
    return engine::PlaylistController::InstanceByName(
        name.empty() ? SoundConfig::PlaylistController1 : name);
}

}  // namespace

// An unmarked sound passes without the setting being read at all.
bool SoundConfig::MayPlayPhrase() const {
    return !_affectedByPhrasesToggle || GlobalAudio::ShouldUseEngishVo();
}

void SoundConfig::PlaySoundAndForget() const {
    if (MayPlayPhrase()) PlaySound();
}

void SoundConfig::PlaySoundAtTransformAndForget(engine::Transform* transform) const {
    if (MayPlayPhrase()) PlaySoundAtTransform(transform);
}

void SoundConfig::PlaySoundFollowAndForget(engine::Transform* transform) const {
    if (MayPlayPhrase()) PlaySoundFollow(transform);
}

engine::PlaySoundResult SoundConfig::PlaySound() const {
    return engine::AudioMiddleware::PlaySound(_soundKey);
}

engine::PlaySoundResult SoundConfig::PlaySoundAtTransform(engine::Transform* transform) const {
    return engine::AudioMiddleware::PlaySound3DAtTransform(_soundKey, transform);
}

engine::PlaySoundResult SoundConfig::PlaySoundFollow(engine::Transform* transform) const {
    return engine::AudioMiddleware::PlaySound3DFollowTransform(_soundKey, transform);
}

void SoundConfig::StopSound() const {
    if (engine::AudioMiddleware::AppIsShuttingDown()) return;
    engine::AudioMiddleware::StopAllOfSound(_soundKey);
}

void SoundConfig::PlayPlaylist(std::string_view controllerName) const {
    if (auto* controller = Controller(controllerName)) controller->StartPlaylist(_soundKey);
}

void SoundConfig::StopPlaylist(std::string_view controllerName) const {
    // The key is not passed on: this stops the controller itself, whichever config started its
    // playlist.
    if (auto* controller = Controller(controllerName)) controller->StopPlaylist();
}

ENGINE_REGISTER(SoundConfig, Core::Config::ConfigBase, "Tamblin.Audio.SoundConfig",
                t.Field("SoundKey", &SoundConfig::_soundKey);
                t.Field("AffectedByPhrasesToggle", &SoundConfig::_affectedByPhrasesToggle))

}  // namespace Tamblin::Audio

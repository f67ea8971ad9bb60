/*
 * Turns gallery events into audio middleware calls, mostly with sound names held in registered
 * fields. Awake puts the component into a slot kept per world, Instance reads that slot, and
 * OnDestroy empties it.
 */
#include "coloring/crayon_factory/audio_manager.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/loop/world.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Audio {

namespace {

// The one sound front of the world; a weak handle, so a destroyed one reads as none.
struct CurrentAudioManager {
    explicit CurrentAudioManager(engine::World&) {}
    engine::Ref<AudioManager> instance;
};

}  // namespace

// Returns null when there is no current world, when no manager has woken in it, or when the held
// one is gone, so callers must check the result.
AudioManager* AudioManager::Instance() {
    auto* world = engine::World::TryCurrent();
    auto* held = world ? world->TryGetSystem<CurrentAudioManager>() : nullptr;
    return held ? held->instance.get() : nullptr;
}

void AudioManager::Awake() {
    // The last manager to wake takes the slot, even if another still holds it.
    engine::World::Current().GetSystem<CurrentAudioManager>().instance = this;
}

void AudioManager::OnDestroy() {
    auto& held = engine::World::Current().GetSystem<CurrentAudioManager>();
    // If A wakes and then B, the slot holds B; destroying A must not clear it, so only the current
    // holder does.
    if (held.instance.get() == this) held.instance = nullptr;
}

void AudioManager::OnLampTap(bool isOn) {
    engine::AudioMiddleware::PlaySound(isOn ? galleryLightTurnOn : galleryLightTurnOff);
}

void AudioManager::OnGalleryPictureTap() {
    engine::AudioMiddleware::PlaySound(galleryPictureOpenClose);
}

void AudioManager::OnPropsTap(const std::string& soundKey) {
    engine::AudioMiddleware::PlaySound(soundKey);
}

void AudioManager::OnSparklesStart() {
    engine::AudioMiddleware::PlaySound(gallerySparkles);
}

// The stop goes by sound name, so it must use the same field as OnSparklesStart.
void AudioManager::OnSparklesStop() {
    engine::AudioMiddleware::StopAllOfSound(gallerySparkles);
}

void AudioManager::OnFootStepsMute(bool mute) {
    // The character field plays no part here: each entry fires its own event on the shared
    // eventParent, so three entries mean three events and an empty list means none.
    for (const auto& e : events)
        engine::AudioMiddleware::FireCustomEvent(mute ? e.footStepsMute : e.footStepsUnmute,
                                                 eventParent.get());
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Audio

using Tamblin::Activities::VorboCrayonFactory::Audio::AudioManager;
using Tamblin::Activities::VorboCrayonFactory::Audio::CharacterEvent;

ENGINE_REGISTER(CharacterEvent, void, "Tamblin.Activities.VorboCrayonFactory.Audio.CharacterEvent",
                t.Field("character", &CharacterEvent::character);
                t.Field("footStepsMute", &CharacterEvent::footStepsMute);
                t.Field("footStepsUnmute", &CharacterEvent::footStepsUnmute))
ENGINE_REGISTER(AudioManager, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Audio.AudioManager",
                t.Field("galleryLightTurnOff", &AudioManager::galleryLightTurnOff);
                t.Field("galleryLightTurnOn", &AudioManager::galleryLightTurnOn);
                t.Field("galleryPictureOpenClose", &AudioManager::galleryPictureOpenClose);
                t.Field("gallerySparkles", &AudioManager::gallerySparkles);
                t.Field("events", &AudioManager::events);
                t.Field("eventParent", &AudioManager::eventParent))

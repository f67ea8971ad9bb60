#include "levels/audio/basic_bg_music.h"

#include "app/settings/global_audio.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Audio {

void BasicBGMusic::Start() {
    if (GlobalAudio::ShouldPlayBackgroundMusic())
        StartCoroutine(FadeIn());
    else
        engine::Object::Destroy(sceneObject());
}

engine::Routine BasicBGMusic::FadeIn() {
    if (!aSource) co_return;
    aSource->Play();
    engine::Ref<engine::AudioSource> source = aSource;
    // Made, then awaited: a routine destroyed while it waits here would otherwise release the
    // lambda's handle twice (see docs/conventions.md, "Asynchrony").
    engine::Routine fade = Utils::DoActionForDuration(kFadeInSeconds, [source](float t) {
        if (source) source->SetVolume(t);
    });
    co_await fade;
}

void BasicBGMusic::SetSource(engine::AudioSource* source) {
    aSource = source;
}

ENGINE_REGISTER(BasicBGMusic, engine::GameBehaviour, "Tamblin.Audio.BasicBGMusic",
                t.Field("aSource", &BasicBGMusic::aSource))

}  // namespace Tamblin::Audio

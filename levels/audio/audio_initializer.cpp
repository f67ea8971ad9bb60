/*
 * Loads a referenced template asynchronously and instantiates it under this object's transform
 * from the completion callback.
 */
#include "levels/audio/audio_initializer.h"

#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Audio {

void AudioInitializer::Awake() {
    // Without a valid key no load is started.
    if (!audioPrefab.RuntimeKeyIsValid()) return;
    // The load may finish after this component is gone, so the callback tests this reference
    // before using the transform.
    engine::Ref<AudioInitializer> self(this);
    audioPrefab.LoadAssetAsync<engine::SceneObject>().AddCompleted(
        [self](engine::AsyncOperationHandle<engine::SceneObject> handle) {
            auto* original = handle.IsValid() ? handle.Result() : nullptr;
            if (self && original) engine::Instantiate(original, self->transform());
        });
}

ENGINE_REGISTER(AudioInitializer, engine::GameBehaviour, "Tamblin.Audio.AudioInitializer",
                t.Field("audioPrefab", &AudioInitializer::audioPrefab))

}  // namespace Tamblin::Audio

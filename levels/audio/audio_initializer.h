#pragma once
// Loads an audio template from addressable content when created and puts a copy under this
// object once the load completes. A failed load leaves nothing.
#include "engine/addressables/addressables.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Tamblin::Audio {

class AudioInitializer : public engine::GameBehaviour {
    ENGINE_OBJECT(AudioInitializer, engine::GameBehaviour)
public:
    void Awake() override;

    void SetAudioPrefab(engine::AssetReference reference) { audioPrefab = std::move(reference); }

private:
    engine::AssetReference audioPrefab;
};

}  // namespace Tamblin::Audio

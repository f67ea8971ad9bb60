#pragma once
// Background music on an engine audio source: on its first frame, when the background-music
// setting allows it, the source plays and its volume rises from 0 to 1 over 1 s; otherwise the
// object removes itself.
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace Tamblin::Audio {

class BasicBGMusic : public engine::GameBehaviour {
    ENGINE_OBJECT(BasicBGMusic, engine::GameBehaviour)
public:
    static constexpr float kFadeInSeconds = 1.0f;

    void Start() override;
    void SetSource(engine::AudioSource* source);

private:
    engine::Routine FadeIn();

    engine::Ref<engine::AudioSource> aSource;
};

}  // namespace Tamblin::Audio

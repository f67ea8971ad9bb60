/*
 * Plays one of two clips through the audio middleware, a clip per handler. The clip names are
 * registered fields, so content can replace the defaults, and the handlers are registered by name,
 * so renaming one means changing its registration string too.
 */
#include "sandbox/brick_building/brick_building_audio.h"

#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"

namespace Tamblin::BrickBuilding {

void BrickBuildingAudio::HandleTransition() {
    engine::AudioMiddleware::PlaySound(transitionClip);
}

void BrickBuildingAudio::HandleTimeout() {
    engine::AudioMiddleware::PlaySound(timeoutClip);
}

ENGINE_REGISTER(BrickBuildingAudio, engine::GameBehaviour,
                "Tamblin.BrickBuilding.BrickBuildingAudio",
                t.Field("timeoutClip", &BrickBuildingAudio::timeoutClip);
                t.Field("transitionClip", &BrickBuildingAudio::transitionClip);
                t.Method("HandleTransition", &BrickBuildingAudio::HandleTransition);
                t.Method("HandleTimeout", &BrickBuildingAudio::HandleTimeout))

}  // namespace Tamblin::BrickBuilding

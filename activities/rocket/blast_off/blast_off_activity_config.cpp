/*
 * Copies code-made values into the configuration and registers the same five members as content
 * fields, so both routes end in the same storage and the getters don't care which was used.
 */
#include "activities/rocket/blast_off/blast_off_activity_config.h"

#include "engine/content/field_codec.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::BlastOff {

void BlastOffActivityConfig::SetValues(const Values& v) {
    uICameraId = v.uiCameraId;
    _launchButtonSignalSound = v.launchButtonSignal;
    _countDownSound = v.countDown;
    _correctPlacedPieceSFX = v.correctPlaced;
    _wrongPlacedPieceSFX = v.wrongPlaced;
}

using C = BlastOffActivityConfig;
// The quoted names are the keys registered for content, separate from the C++ member names; a
// member can be renamed freely, but a key must keep matching the data.
ENGINE_REGISTER(BlastOffActivityConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.Rocket.BlastOff.BlastOffActivityConfig",
                t.Field("uICameraId", &C::uICameraId);
                t.Field("LaunchButtonSignalSound", &C::_launchButtonSignalSound);
                t.Field("CountDownSound", &C::_countDownSound);
                t.Field("CorrectPlacedPieceSFX", &C::_correctPlacedPieceSFX);
                t.Field("WrongPlacedPieceSFX", &C::_wrongPlacedPieceSFX))

}  // namespace Tamblin::Activities::Rocket::BlastOff

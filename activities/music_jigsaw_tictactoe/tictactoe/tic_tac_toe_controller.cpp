/*
 * Runs the base activation first, then brackets the heroes' arrival with a mute and an unmute
 * event, both sent with this object's transform, and asks for the music with the flag opposite to
 * the one the board uses when it starts.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_controller.h"

#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_music.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/audio/audio_middleware.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::TicTacToe {

void TicTacToeController::Start() {
    ActivityBase::Start();
    engine::AudioMiddleware::FireCustomEvent(kMuteLanding, transform());
    engine::Ref<TicTacToeController> self = this;
    // The callback runs kLandingMuteSeconds later, so it tests the Ref and does nothing if the
    // controller has been destroyed meanwhile.
    StartCoroutine(Tamblin::Utils::DoAfter(kLandingMuteSeconds, [self] {
        if (self) engine::AudioMiddleware::FireCustomEvent(kUnmuteLanding, self->transform());
    }));
    FadeToGameMusic(false);
}

}  // namespace Tamblin::Activities::TicTacToe

namespace ttt = Tamblin::Activities::TicTacToe;
ENGINE_REGISTER(ttt::TicTacToeConfig, ::Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.TicTacToe.TicTacToeConfig",
                t.Field("uICameraId", &ttt::TicTacToeConfig::uICameraId))
ENGINE_REGISTER(ttt::TicTacToeController, Tamblin::Levels::Activities::ActivityBase,
                "Tamblin.Activities.TicTacToe.TicTacToeController")

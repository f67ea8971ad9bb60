#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_music.h"

#include "engine/audio/playlist_controller.h"

namespace Tamblin::Activities::TicTacToe {

void FadeToGameMusic(bool game) {
    if (auto* music = engine::PlaylistController::InstanceByName(kGameMusic))
        music->FadeToVolume(game ? 1.0f : 0.0f, kMusicFadeSeconds);
    if (auto* park = engine::PlaylistController::InstanceByName(kParkMusic))
        park->FadeToVolume(game ? 0.0f : 1.0f, kMusicFadeSeconds);
}

}  // namespace Tamblin::Activities::TicTacToe

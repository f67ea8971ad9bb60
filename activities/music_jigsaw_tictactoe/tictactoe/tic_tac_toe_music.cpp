/*
 * Chooses the lookup once and uses it for both loops; each is faded only if found, so a missing
 * one does not stop the other's fade.
 */
#include "activities/music_jigsaw_tictactoe/tictactoe/tic_tac_toe_music.h"

#include "engine/audio/playlist_controller.h"

namespace Tamblin::Activities::TicTacToe {

void FadeToGameMusic(bool game, bool quietIfGone) {
    auto find = quietIfGone ? &engine::PlaylistController::FindByName
                            : &engine::PlaylistController::InstanceByName;
    if (auto* music = find(kGameMusic)) music->FadeToVolume(game ? 1.0f : 0.0f, kMusicFadeSeconds);
    if (auto* park = find(kParkMusic)) park->FadeToVolume(game ? 0.0f : 1.0f, kMusicFadeSeconds);
}

}  // namespace Tamblin::Activities::TicTacToe

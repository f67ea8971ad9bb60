#pragma once
// The park's two music loops, crossfaded over 1 s: the game's loop while a board is up, the
// park's otherwise.
#include <string_view>

namespace Tamblin::Activities::TicTacToe {

inline constexpr std::string_view kParkMusic = "ParkMusicLoop";
inline constexpr std::string_view kGameMusic = "GameMusicLoop";
inline constexpr float kMusicFadeSeconds = 1;

// The game's loop to 1 and the park's to 0, or the other way round. A missing loop is a
// warning, unless `quietIfGone` (a board going with its scene finds the loops gone first).
void FadeToGameMusic(bool game, bool quietIfGone = false);

}  // namespace Tamblin::Activities::TicTacToe

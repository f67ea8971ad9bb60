#include "engine/audio/playlist_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio_state.h"

namespace engine {

PlaylistController* PlaylistController::InstanceByName(std::string_view name) {
    for (PlaylistController& c : detail::CurrentAudio().controllers)
        if (c.name_ == name) return &c;
    detail::AudioWarning(fmt::format("PlaylistController {}: no playlist controller of that name",
                                     detail::AudioQuoted(name)));
    return nullptr;
}

void PlaylistController::StartPlaylist(std::string_view playlistName) {
    if (detail::CurrentAudio().shuttingDown) {
        detail::AudioLog(fmt::format("{} StartPlaylist {}: not started, shutting down", name_,
                                     detail::AudioQuoted(playlistName)));
        return;
    }
    currentPlaylist_ = playlistName;
    playing_ = true;
    detail::AudioLog(fmt::format("{} StartPlaylist {}{}", name_, detail::AudioQuoted(playlistName),
                                 muted_ ? " (muted)" : ""));
}

void PlaylistController::StopPlaylist() {
    playing_ = false;
    detail::AudioLog(
        fmt::format("{} StopPlaylist {}", name_, detail::AudioQuoted(currentPlaylist_)));
}

void PlaylistController::MutePlaylist() {
    muted_ = true;
    detail::AudioLog(
        fmt::format("{} MutePlaylist {}", name_, detail::AudioQuoted(currentPlaylist_)));
}

void PlaylistController::UnmutePlaylist() {
    muted_ = false;
    detail::AudioLog(
        fmt::format("{} UnmutePlaylist {}", name_, detail::AudioQuoted(currentPlaylist_)));
}

}  // namespace engine

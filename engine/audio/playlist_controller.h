#pragma once
// The middleware's playlist controllers, found by name: "PlaylistController_1" plays the music,
// "PlaylistController_2" the ambience, and content names more in the resource
// "Audio/PlaylistControllers" (Resources/Audio/PlaylistControllers.json:
// {"controllers": ["name", ...]}), read once per world on the first lookup of another name.
// A controller plays one playlist at a time, by name;
// starting another replaces it. Muting silences it without stopping it, and a muted controller
// stays muted across starts until unmuted. Nothing is heard; each call writes one "[Audio] "
// line, and the state is per world.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlaylistController {
public:
    static constexpr std::string_view Music = "PlaylistController_1";
    static constexpr std::string_view Ambience = "PlaylistController_2";
    static constexpr std::string_view kContentResource = "Audio/PlaylistControllers";

    // The names of a controllers resource, in order; std::invalid_argument when it is malformed
    // (not the one member "controllers", a list of distinct non-empty names).
    static std::vector<std::string> ParseNames(std::string_view json);

    // The current world's controller of that name; null, with a warning, for any other name.
    static PlaylistController* InstanceByName(std::string_view name);

    explicit PlaylistController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Refused, logged, once the application is shutting down.
    void StartPlaylist(std::string_view playlistName);
    void StopPlaylist();
    void MutePlaylist();
    void UnmutePlaylist();

    // The last playlist started, kept after a stop; empty before any.
    const std::string& currentPlaylist() const { return currentPlaylist_; }
    bool isPlaying() const { return playing_; }
    bool isMuted() const { return muted_; }

private:
    std::string name_;
    std::string currentPlaylist_;
    bool playing_ = false;
    bool muted_ = false;
};

}  // namespace engine

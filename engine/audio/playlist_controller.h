#pragma once
// The middleware's playlist controllers, found by name: "PlaylistController_1" plays the music,
// "PlaylistController_2" the ambience, and content names more in the resource
// "Audio/PlaylistControllers" (Resources/Audio/PlaylistControllers.json:
// {"controllers": ["name", ...]}), read once per world on the first lookup of another name.
// A controller plays one playlist at a time, by name;
// starting another replaces it. Muting silences it without stopping it, and a muted controller
// stays muted across starts until unmuted. Nothing is heard; each call writes one "[Audio] "
// line, and the state is per world.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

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
    // The same, null without a warning: for callers to whom a missing one is normal (a scene's
    // controller once its scene is going).
    static PlaylistController* FindByName(std::string_view name);

    explicit PlaylistController(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Refused, logged, once the application is shutting down.
    void StartPlaylist(std::string_view playlistName);
    void StopPlaylist();
    void MutePlaylist();
    void UnmutePlaylist();
    // Plays the clip of that key in the current playlist (recorded, not checked against it).
    void TriggerPlaylistClip(std::string_view clipKey);
    // From the volume now to `volume` (clamped to 0..1) over `seconds`; 0 seconds or less (or
    // not a number) sets it at once. A new fade replaces a running one.
    void FadeToVolume(float volume, float seconds);
    // Every controller of the world that plays, stopped.
    static void StopAllPlaylists();

    // The last playlist started, kept after a stop; empty before any.
    const std::string& currentPlaylist() const { return currentPlaylist_; }
    bool isPlaying() const { return playing_; }
    bool isMuted() const { return muted_; }
    float volume() const { return volume_; }
    // The clips triggered, in order.
    const std::vector<std::string>& triggeredClips() const { return triggeredClips_; }
    bool isFading() const { return fade_.has_value(); }

    // One frame of `seconds` of a running fade (the middleware's frame).
    void Advance(double seconds);

private:
    friend class ScenePlaylistController;
    std::string name_;
    std::string currentPlaylist_;
    bool playing_ = false;
    bool muted_ = false;
    float volume_ = 1;
    std::vector<std::string> triggeredClips_;
    struct Fade {
        float from = 1;
        float to = 1;
        double seconds = 0;
        double elapsed = 0;
    };
    std::optional<Fade> fade_;
};

// Declares the controller of its name (its object's name when empty) in the current world
// from Awake to OnDestroy, at its start volume, starting its start playlist when one is named.
// A name taken already is a warning, and this component then declares nothing.
class ScenePlaylistController : public GameBehaviour {
    ENGINE_OBJECT(ScenePlaylistController, GameBehaviour)
public:
    void Awake() override;
    void OnDestroy() override;
    const std::string& controllerName() const { return m_ControllerName; }
    void SetControllerName(std::string name) { m_ControllerName = std::move(name); }
    void SetStartPlaylist(std::string playlist) { m_StartPlaylist = std::move(playlist); }
    void SetStartVolume(float volume) { m_StartVolume = volume; }
    // The declared controller; null when it declared none. For the length of a call.
    PlaylistController* controller() const;

private:
    std::string m_ControllerName;
    std::string m_StartPlaylist;
    float m_StartVolume = 1;
    std::string declared_;
};

}  // namespace engine

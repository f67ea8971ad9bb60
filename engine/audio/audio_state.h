#pragma once
// The audio middleware's state in one world, shared by the middleware's sources only.
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/audio/sound_groups.h"
#include "engine/events/subscription.h"
#include "engine/random/random.h"

namespace engine {

class World;

namespace detail {

struct AudioState {
    AudioState();  // outside any world: nothing advances
    explicit AudioState(World& world);

    std::string language{AudioMiddleware::UnknownLanguage};
    std::vector<std::string> languageChanges;
    std::optional<SoundGroups> groups;  // read from the content on first use
    std::vector<AudioVoice> voices;     // the playing ones, in play order
    std::vector<AudioPlayRecord> plays;
    std::vector<AudioCustomEventRecord> customEvents;
    // The two built in, then those the content names and those scenes declare (a list, so
    // found ones stay put while others go).
    std::list<PlaylistController> controllers{
        PlaylistController(std::string(PlaylistController::Music)),
        PlaylistController(std::string(PlaylistController::Ambience))};
    bool contentControllersRead = false;
    bool shuttingDown = false;
    AudioVoiceId nextVoice = 1;
    SystemRandom random;  // picks variations, apart from the game's random sources

    const SoundGroups& Groups();
    // Replaces the groups with those of `json`; false, with an error logged and the groups
    // kept, when it is malformed.
    bool Install(std::string_view json);
    // The controller of that name, reading the content's controllers on the first miss; null
    // when there is none.
    PlaylistController* Controller(std::string_view name);
    // A scene's controller: false when the name is taken.
    bool Declare(const std::string& name);
    void Undeclare(const std::string& name);
    // One frame of `seconds`: followed positions, fades, ends.
    void Advance(float seconds);
    Subscription hook;  // ends with the state
};

// The current world's state (a process-wide one outside any world).
AudioState& CurrentAudio();
// A name for a log line: quoted, cut short.
std::string AudioQuoted(std::string_view text);
// Writes one line with the middleware's prefix.
void AudioLog(std::string_view message);
void AudioWarning(std::string_view message);

}  // namespace detail
}  // namespace engine

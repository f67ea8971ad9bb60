#pragma once
// The sound middleware as a stand-in: sound groups by key from content (sound_groups.h), voices
// played 2D, 3D at a point or following a transform, stopped, faded out and ending by themselves;
// custom events; the voice-over language; the shutting-down flag. The playlist controllers are
// in playlist_controller.h. Nothing is heard. The state is per world; tests read all of it.
//
// Every call that acts writes one engine-log line starting with kLogPrefix; a key the content
// lacks is a warning saying so. Queries write nothing, since game code polls them every frame.
//
// Voices advance at the start of each frame by the unscaled delta (the time scale does not slow
// sound), so a voice counts from the frame after its play. One that does not loop ends, logged,
// in the first frame by which its variation's length has passed; a fade lowers the volume
// linearly to 0 over its seconds, then stops the voice. A voice following a transform takes its
// position every frame; once the transform is gone it stays where it was and plays on.
// Wait for a line's end in a routine with `co_await AudioMiddleware::WaitForVoice(result.voice)`
// or poll IsVoicePlaying.
//
// The world sets the shutting-down flag as its shutdown begins, before any OnApplicationQuit:
// from then on nothing plays (a play is refused with ShuttingDown), while stops still act.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"

namespace engine {

class Transform;

// Numbered per world from 1; 0 is no voice.
using AudioVoiceId = int;

enum class AudioPlayMode { TwoD, AtPoint, Following };

// Why a play was refused.
enum class PlayRefusal {
    None,
    UnknownKey,    // the content has no sound group of that key (an empty key included)
    ShuttingDown,  // the application is shutting down
    NoTransform,   // a 3D play at or following a transform that is null or destroyed
};

struct PlaySoundResult {
    bool played = false;
    PlayRefusal refusal = PlayRefusal::None;
    std::string variation;    // the variation's name, empty when not played
    int variationIndex = -1;  // its place in the group
    AudioVoiceId voice = 0;
};

// How a positional play sounds: after `delay` seconds (0 at once) and at `pitch` times the
// group's own pitch, which plays it that many times as fast.
struct PlaySoundOptions {
    float delay = 0;
    float pitch = 1;
};

struct AudioVoice {
    AudioVoiceId id = 0;
    std::string key;
    std::string variation;
    int variationIndex = 0;
    AudioPlayMode mode = AudioPlayMode::TwoD;
    bool positional = false;  // a 3D group played at a point or following
    Vector3 position;         // where it sounds (the followed transform's, each frame)
    Ref<Transform> followed;  // null unless following, and once the transform is gone
    Ref<Transform> origin;    // the transform it was played at or follows, while it lives
    float delay = 0;          // seconds left before it sounds; it counts as playing meanwhile
    float pitch = 1;
    float length = 0;
    bool loop = false;
    double elapsed = 0;  // seconds played
    float volume = 1;
    struct Fade {
        float seconds = 0;
        double elapsed = 0;
        float fromVolume = 1;
    };
    std::optional<Fade> fade;
    int startFrame = 0;
};

// Every play asked for, refused or not, in order.
struct AudioPlayRecord {
    std::string key;
    AudioPlayMode mode = AudioPlayMode::TwoD;
    Vector3 position;
    std::string transformName;  // the transform's object, for plays at or following one
    int frame = 0;
    PlaySoundResult result;
    PlaySoundOptions options;
};

struct AudioCustomEventRecord {
    std::string name;
    std::string transformName;  // empty without a transform
    Vector3 position;
    int frame = 0;
};

class AudioMiddleware {
public:
    // Every log line of the middleware starts with it.
    static constexpr std::string_view kLogPrefix = "[Audio] ";

    static constexpr std::string_view English = "English";
    // No voice-over language: voice lines that depend on the language stay silent.
    static constexpr std::string_view UnknownLanguage = "Unknown";

    static const std::string& VoiceLanguage();
    static void SetVoiceLanguage(std::string_view language);
    // Every SetVoiceLanguage, in order, repeats included.
    static const std::vector<std::string>& voiceLanguageChanges();

    // --- sound groups ---
    // Replaces the world's groups with those of `json` (the format of sound_groups.h); false,
    // with an error logged and the groups left as they were, when it is malformed. Without it,
    // the groups are read from the content on first use.
    static bool LoadSoundGroups(std::string_view json);
    static bool HasSoundGroup(std::string_view key);

    // --- plays: a voice of a random variation of the group, at full volume ---
    static PlaySoundResult PlaySound(std::string_view key);
    static PlaySoundResult PlaySound3DAtPoint(std::string_view key, const Vector3& position);
    // At the transform's position when played; the voice stays there.
    static PlaySoundResult PlaySound3DAtTransform(std::string_view key, Transform* transform);
    static PlaySoundResult PlaySound3DFollowTransform(std::string_view key, Transform* transform);
    // The same, after a delay and at a pitch.
    static PlaySoundResult PlaySound3DAtPoint(std::string_view key, const Vector3& position,
                                              const PlaySoundOptions& options);
    static PlaySoundResult PlaySound3DAtTransform(std::string_view key, Transform* transform,
                                                  const PlaySoundOptions& options);

    // --- queries (no log line) ---
    static bool IsSoundGroupPlaying(std::string_view key);
    static bool IsVoicePlaying(AudioVoiceId voice);
    // The voice while it plays, else null; for the length of a call.
    static const AudioVoice* FindVoice(AudioVoiceId voice);
    static std::vector<AudioVoice> VoicesOf(std::string_view key);
    // Every playing voice, in play order.
    static const std::vector<AudioVoice>& PlayingVoices();
    static const std::vector<AudioPlayRecord>& plays();
    // In a routine: waits while the voice plays; goes on at once for one that does not.
    static WaitWhile WaitForVoice(AudioVoiceId voice);

    // --- stops and fades; each returns how many voices it reached ---
    static int StopAllOfSound(std::string_view key);
    // The voices of the key following that transform.
    static int StopSoundsFollowing(std::string_view key, Transform* transform);
    // The voices of the key played at that transform or following it.
    static int StopSoundsAtTransform(std::string_view key, Transform* transform);
    // The voices of the key played at that point (not following anything).
    static int StopSoundsAtPoint(std::string_view key, const Vector3& position);
    // A fade replaces any fade of the voice, from its volume now; 0 seconds or less stops it.
    static int FadeOutAllOfSound(std::string_view key, float seconds);
    static bool FadeOutVoice(AudioVoiceId voice, float seconds);

    // --- custom events: named, fired at a transform (null for none); recorded ---
    static void FireCustomEvent(std::string_view name, Transform* transform);
    static const std::vector<AudioCustomEventRecord>& customEvents();

    // --- shutting down ---
    static bool AppIsShuttingDown();
    static void SetAppIsShuttingDown(bool value);

    // Back to a fresh middleware in the current world (tests): unknown language, no voices, no
    // records, the groups read again on next use.
    static void Reset();
};

}  // namespace engine

#pragma once
// A timeline: a length in seconds, tracks that each drive one bound object (an output), and
// signal markers at times. A director (playable_director.h) plays it; what a track drives is
// bound per director, by track.
//
// Content, `<path>.asset.json` of type "Engine.Timeline.TimelineAsset":
//   {"duration": 5,                      (seconds; 0 or left out: the end of the last clip or
//   marker)
//    "tracks": [
//      {"name": "Door", "kind": "Activation", "clips": [{"start": 1, "duration": 2}],
//       "postPlaybackState": "Revert"},
//      {"name": "Hero", "kind": "Animation", "markers": [MARKER, ..]},
//      {"name": "Signals", "kind": "Signal", "markers": [MARKER, ..]},
//      {"name": "Camera", "kind": "Other", "bindingType": "Full.Type.Name"}],
//    "markers": [MARKER, ..]}             (the timeline's own: they reach the director's object)
//   MARKER: {"time": 2, "asset": {"asset": "Signals/Open"}, "retroactive": false, "emitOnce":
//   false}
// Track names key the director's bindings, so they are unique within a timeline.
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/core/object.h"

namespace engine {

class TypeInfo;

// An asset that names a signal; receivers map it to their reaction.
class SignalAsset : public ConfigAsset {
    ENGINE_OBJECT(SignalAsset, ConfigAsset)
};

// A marker that emits its signal when the director's time passes it.
struct SignalEmitter {
    ENGINE_STRUCT(SignalEmitter)
public:
    double time = 0;
    // Also fires when playback starts after it (it was not passed, but is behind).
    bool retroactive = false;
    // Fires once per play: loops and backward jumps do not re-arm it.
    bool emitOnce = false;
    Ref<SignalAsset> asset;
};

struct TimelineClip {
    ENGINE_STRUCT(TimelineClip)
public:
    double start = 0;
    double duration = 1;
    double end() const { return start + duration; }
};

// What a track drives. Animation tracks are outputs to an Animator (its pose is not modelled:
// their markers reach the animator's object); Other is a placeholder output of any registered
// type (a camera brain, an audio source) that game code binds and rebinds.
enum class TrackKind { Activation, Animation, Signal, Other };

// What an activation track leaves on its object when the director stops.
enum class PostPlaybackState { Active, Inactive, Revert, LeaveAsIs };

struct TrackAsset {
    ENGINE_STRUCT(TrackAsset)
public:
    std::string name;
    TrackKind kind = TrackKind::Signal;
    std::string bindingType;          // Other: the full name of the bound type
    std::vector<TimelineClip> clips;  // Activation: the object is active inside one
    PostPlaybackState postPlaybackState = PostPlaybackState::Revert;
    std::vector<SignalEmitter> markers;

    // The type a binding of this track is: SceneObject, Animator, SignalReceiver or the named
    // type; null for an Other track naming no registered type.
    const TypeInfo* outputTargetType() const;
};

// One output of a timeline: the track (the binding key) and the type it binds to.
struct PlayableBinding {
    const TrackAsset* sourceObject = nullptr;
    std::string streamName;  // the track's name
    const TypeInfo* outputTargetType = nullptr;
};

class TimelineAsset : public ConfigAsset {
    ENGINE_OBJECT(TimelineAsset, ConfigAsset)
public:
    // The set length, else the end of the last clip or marker.
    double GetDuration() const;
    // Every track in order.
    std::vector<PlayableBinding> outputs() const;
    // The track of that name, or null.
    const TrackAsset* FindTrack(std::string_view name) const;

    double duration = 0;
    std::vector<TrackAsset> tracks;
    std::vector<SignalEmitter> markers;
};

}  // namespace engine

#pragma once
// The timeline director: plays a TimelineAsset on the objects bound to its tracks. Every
// director of a world is processed once per frame in the animation phase (after Update, the
// routines and the tweens, before the animators and LateUpdate), in creation order; the time
// step is the one sampled at the frame's start, so a director that starts during a frame is
// first processed at its start time.
//
// Play from stopped builds the playback (the "graph") at the current time and re-arms every
// marker; from paused it resumes. Pause keeps the graph and freezes time. Stop ends the graph:
// time goes back to initialTime, `stopped` is raised, then activation tracks leave their objects
// as their post-playback state says. Disabling the director stops it; enabling it plays it
// when playOnAwake is set. At the end of the timeline: Hold keeps the last frame, playing; Loop
// wraps to 0; None stops (the markers not yet passed fire after `stopped`).
//
// Markers fire in processed frames only (never on Evaluate): each armed marker with
// previous time <= t <= time, in time order, once; a retroactive one also when it lies behind.
// A loop fires to the end, whole passes, then from 0, and re-arms what fired (emitOnce
// markers excepted). Time that went backwards re-arms the markers at or after it; a forward
// jump fires everything skipped. A marker reaches every INotificationReceiver on its track's
// bound object; an unbound track does nothing.
//
// Content: {"playableAsset": {"asset": "Timelines/Intro"}, "playOnAwake": true,
//           "timeUpdateMode": "GameTime", "extrapolationMode": "Hold", "initialTime": 0,
//           "bindings": [{"track": "Door", "value": REF}, ..]}
#include <string>
#include <vector>

#include "engine/animation/timeline_asset.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class PlayState { Paused = 0, Playing = 1 };

// A track's bound object, by track name.
struct DirectorBinding {
    ENGINE_STRUCT(DirectorBinding)
public:
    std::string track;
    Ref<Object> value;
};

class PlayableDirector : public GameBehaviour {
    ENGINE_OBJECT(PlayableDirector, GameBehaviour)
public:
    TimelineAsset* playableAsset() const { return playableAsset_.get(); }
    // A director playing or paused stops first.
    void SetPlayableAsset(TimelineAsset* asset);

    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    DirectorUpdateMode timeUpdateMode() const { return timeUpdateMode_; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { timeUpdateMode_ = mode; }
    DirectorWrapMode extrapolationMode() const { return extrapolationMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { extrapolationMode_ = mode; }

    double time() const { return time_; }
    // Processed in the next frame: backwards re-arms markers, forwards fires the skipped ones.
    void SetTime(double value) { time_ = value; }
    double initialTime() const { return initialTime_; }
    void SetInitialTime(double value) { initialTime_ = value; }
    double duration() const;
    // Paused while stopped, as well.
    PlayState state() const {
        return graph_ == Graph::Playing ? PlayState::Playing : PlayState::Paused;
    }
    // A graph exists: playing or paused, not stopped.
    bool playableGraphValid() const { return graph_ != Graph::None; }

    void Play();
    void Pause();
    // Play, for a paused director; nothing otherwise.
    void Resume();
    void Stop();
    // Applies the tracks at the current time now, with no signals; builds the graph (paused)
    // when stopped.
    void Evaluate();

    // Bindings are read as each frame is processed, so a change while playing applies at once.
    void SetGenericBinding(const TrackAsset* track, Object* value);
    Object* GetGenericBinding(const TrackAsset* track) const;
    void ClearGenericBinding(const TrackAsset* track);

    Event<PlayableDirector*> played;
    Event<PlayableDirector*> paused;
    Event<PlayableDirector*> stopped;

    // One processed frame; the frame loop calls it.
    void ProcessFrame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Graph { None, Playing, Paused };
    struct MarkerRef {
        int track;  // -1: the timeline's own markers
        std::size_t index;
        double time = 0;  // when collected
    };
    struct Revert {
        Ref<SceneObject> target;
        bool wasActive;
        PostPlaybackState post;
    };

    const SignalEmitter* MarkerAt(const MarkerRef& m) const;
    void BuildGraph(Graph state);
    void EndGraph(bool reachedEnd);
    // Re-arms the markers after `from` (at it too when inclusive), emitOnce ones excepted.
    void Rearm(double from, bool inclusive);
    // Marks and lists the markers in [from, to] (behind `to` too for retroactive ones), fired
    // ones only when `onlyArmed` is off and they are not emitOnce.
    void Collect(double from, double to, bool onlyArmed, std::vector<MarkerRef>& out);
    void Deliver(std::vector<MarkerRef> fired, unsigned generation);
    void Raise(Event<PlayableDirector*>& event);
    SceneObject* BoundObject(int track) const;
    void ApplyTracks();

    Ref<TimelineAsset> playableAsset_;
    bool playOnAwake_ = true;
    DirectorUpdateMode timeUpdateMode_ = DirectorUpdateMode::GameTime;
    DirectorWrapMode extrapolationMode_ = DirectorWrapMode::Hold;
    double initialTime_ = 0;
    std::vector<DirectorBinding> bindings_;

    double time_ = 0;
    double previous_ = 0;  // the time the last processed frame ended at
    Graph graph_ = Graph::None;
    unsigned generation_ = 0;  // changes whenever a graph begins or ends
    std::vector<MarkerRef> markers_;
    std::vector<bool> fired_;
    std::vector<Revert> reverts_;
    int playFrame_ = -1;  // the frame Play last started or resumed the graph in
};

}  // namespace engine

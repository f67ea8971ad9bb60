/*
 * Plays a timeline asset: moves its time on in the animation phase, sends the signal markers it
 * passes to notification receivers, and switches bound objects on and off by activation clips.
 * DirectorSystem calls ProcessFrame, which collects markers, commits the new time, delivers the
 * markers and then applies the tracks. BuildGraph sets up the marker list, fired flags and revert
 * list these steps share; EndGraph restores the objects and resets the time. Callbacks may stop,
 * replay or destroy the director, which Deliver and ApplyTracks detect through a Ref to it and
 * generation_.
 */
#include "engine/animation/playable_director.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/signal_receiver.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_object.h"

namespace engine {

template <>
struct EnumNames<DirectorUpdateMode> {
    static const std::vector<std::pair<DirectorUpdateMode, const char*>>& Get() {
        static const std::vector<std::pair<DirectorUpdateMode, const char*>> names = {
            {DirectorUpdateMode::GameTime, "GameTime"},
            {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"},
            {DirectorUpdateMode::Manual, "Manual"}};
        return names;
    }
};

template <>
struct EnumNames<DirectorWrapMode> {
    static const std::vector<std::pair<DirectorWrapMode, const char*>>& Get() {
        static const std::vector<std::pair<DirectorWrapMode, const char*>> names = {
            {DirectorWrapMode::Hold, "Hold"},
            {DirectorWrapMode::Loop, "Loop"},
            {DirectorWrapMode::None, "None"}};
        return names;
    }
};

namespace {

// Every director of one world, processed in the animation phase ahead of the animators, in
// creation order.
struct DirectorSystem {
    std::vector<Ref<PlayableDirector>> directors;

    explicit DirectorSystem(World& w) {
        hook_ = w.AddPhaseHook(
            FramePhase::Animation, [this] { Step(); }, -1);
    }

    void Step() {
        std::size_t n = directors.size();  // directors made during the pass wait for the next
        // Indexed, because a director waking during the pass appends to the vector and may move
        // its storage. Dead entries are erased after the loop so that the indexes hold.
        for (std::size_t i = 0; i < n; ++i)
            if (PlayableDirector* d = directors[i].get()) d->ProcessFrame();
        std::erase_if(directors, [](const Ref<PlayableDirector>& d) { return !d; });
    }
    Subscription hook_;  // ends with the system
};

// Extra whole passes one looping frame fires at most; a huge step does not spin.
constexpr long long kMaxLoopPasses = 1000;

}  // namespace

// --- set-up ---------------------------------------------------------------------------------

void PlayableDirector::Awake() {
    World::Current().GetSystem<DirectorSystem>().directors.emplace_back(this);
    // Play starts from time_ without resetting it, so the first start depends on this line;
    // EndGraph puts the same value back for later ones.
    time_ = initialTime_;
}

void PlayableDirector::OnEnable() {
    // Runs at each enable, not just the first: OnDisable ended the graph, so enabling again plays
    // anew from initialTime_.
    if (playOnAwake_ && playableAsset_) Play();
}

void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    if (graph_ != Graph::None) Stop();
    playableAsset_ = asset;
    ++generation_;  // markers collected for the old asset (at its end) are not this one's
}

double PlayableDirector::duration() const {
    TimelineAsset* asset = playableAsset_.get();
    return asset ? asset->GetDuration() : 0;
}

// --- bindings -------------------------------------------------------------------------------

void PlayableDirector::SetGenericBinding(const TrackAsset* track, Object* value) {
    // Bindings are keyed by track name, so tracks of one name share a binding and a renamed track
    // no longer finds its own. A null value keeps the entry, which then reads as unbound.
    if (!track) return;
    for (auto& b : bindings_)
        if (b.track == track->name) {
            b.value = value;
            return;
        }
    bindings_.push_back({track->name, Ref<Object>(value)});
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    for (auto& b : bindings_)
        if (b.track == track->name) return b.value.get();
    return nullptr;
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) {
    if (!track) return;
    std::erase_if(bindings_, [track](const DirectorBinding& b) { return b.track == track->name; });
}

SceneObject* PlayableDirector::BoundObject(int track) const {
    if (track < 0) return sceneObject();
    TimelineAsset* asset = playableAsset_.get();
    if (!asset || static_cast<std::size_t>(track) >= asset->tracks.size()) return nullptr;
    Object* value = GetGenericBinding(&asset->tracks[static_cast<std::size_t>(track)]);
    if (auto* go = dynamic_cast<SceneObject*>(value)) return go;
    if (auto* c = dynamic_cast<Component*>(value)) return c->sceneObject();
    return nullptr;
}

// --- play, pause, stop ----------------------------------------------------------------------

void PlayableDirector::Raise(Event<PlayableDirector*>& event) {
    // The director's own bookkeeping goes on whatever a listener does.
    try {
        event.Invoke(this);
    } catch (const std::exception& e) {
        Debug::LogException(e, this);
    }
}

// Needs an asset, which callers check first. fired_ runs parallel to markers_ and starts all
// false, so emitOnce means once per graph. With previous_ at time_, a marker at exactly the start
// time fires in the first frame.
void PlayableDirector::BuildGraph(Graph state) {
    graph_ = state;
    ++generation_;
    markers_.clear();
    reverts_.clear();
    TimelineAsset* asset = playableAsset_.get();
    for (std::size_t i = 0; i < asset->markers.size(); ++i) markers_.push_back({-1, i});
    for (std::size_t t = 0; t < asset->tracks.size(); ++t)
        for (std::size_t i = 0; i < asset->tracks[t].markers.size(); ++i)
            markers_.push_back({static_cast<int>(t), i});
    fired_.assign(markers_.size(), false);
    previous_ = time_;
}

void PlayableDirector::Play() {
    if (!playableAsset_ || graph_ == Graph::Playing) return;
    if (graph_ == Graph::None) {
        BuildGraph(Graph::Playing);
    } else {
        // Resuming re-arms only what lies ahead, so a retroactive marker already passed does
        // not fire twice.
        graph_ = Graph::Playing;
        Rearm(time_, false);
        previous_ = time_;
    }
    // ProcessFrame adds no delta in this frame, so the start time itself is processed before time
    // moves on.
    playFrame_ = World::Current().clock().frameCount;
    Raise(played);
}

void PlayableDirector::Pause() {
    if (graph_ != Graph::Playing) return;
    graph_ = Graph::Paused;
    Raise(paused);
}

void PlayableDirector::Resume() {
    if (graph_ == Graph::Paused) Play();
}

void PlayableDirector::Stop() {
    EndGraph(false);
}

// Ends playback and gives switched objects their post-playback state. ProcessFrame passes true
// when a None-mode timeline runs out, so markers between the last frame and the end still go out;
// Stop passes false and drops them.
void PlayableDirector::EndGraph(bool reachedEnd) {
    if (graph_ == Graph::None) return;
    std::vector<MarkerRef> last;
    if (reachedEnd) Collect(previous_, duration(), true, last);
    // Taken out before stopped is raised: a listener may call Play, whose BuildGraph clears
    // reverts_, or destroy the director. The loop below reads only this local list.
    auto reverts = std::move(reverts_);
    reverts_.clear();
    graph_ = Graph::None;
    unsigned generation = ++generation_;
    time_ = initialTime_;
    Ref<PlayableDirector> self(this);
    Raise(stopped);
    if (self && !last.empty()) Deliver(std::move(last), generation);
    for (auto& r : reverts) {
        // An object on its way out (a scene unloading with the director) is left alone.
        SceneObject* go = r.target.get();
        if (!go || go->destroyRequested()) continue;
        switch (r.post) {
            case PostPlaybackState::Active:
                go->SetActive(true);
                break;
            case PostPlaybackState::Inactive:
                go->SetActive(false);
                break;
            case PostPlaybackState::Revert:
                go->SetActive(r.wasActive);
                break;
            case PostPlaybackState::LeaveAsIs:
                break;
        }
    }
}

void PlayableDirector::Evaluate() {
    if (!playableAsset_) return;
    // The paused graph lets ApplyTracks record the objects' earlier states for a later Stop. No
    // marker fires and played is not raised; a later Play resumes this graph.
    if (graph_ == Graph::None) BuildGraph(Graph::Paused);
    ApplyTracks();
}

// --- markers --------------------------------------------------------------------------------

const SignalEmitter* PlayableDirector::MarkerAt(const MarkerRef& m) const {
    TimelineAsset* asset = playableAsset_.get();
    if (!asset) return nullptr;
    const std::vector<SignalEmitter>* list = &asset->markers;
    if (m.track >= 0) {
        if (static_cast<std::size_t>(m.track) >= asset->tracks.size()) return nullptr;
        list = &asset->tracks[static_cast<std::size_t>(m.track)].markers;
    }
    return m.index < list->size() ? &(*list)[m.index] : nullptr;
}

// Clears the fired flag of markers from a time on, leaving emitOnce ones spent until a new graph.
// Resuming at 2.0 is exclusive and keeps a marker at 2.0 spent; jumping back to 2.0 is inclusive
// and lets it fire again.
void PlayableDirector::Rearm(double from, bool inclusive) {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const SignalEmitter* m = MarkerAt(markers_[i]);
        if (m && !m->emitOnce && (inclusive ? m->time >= from : m->time > from)) fired_[i] = false;
    }
}

// Adds the markers in the closed range from..to and flags them fired. With onlyArmed, fired ones
// are passed over, so a marker at exactly `to` does not repeat when the next frame starts there.
// Without it only fired emitOnce markers are skipped, so whole loop passes can repeat the rest.
// Retroactive markers before `from` count too: for 2.0..2.1, an unfired one at 1.0 goes out.
void PlayableDirector::Collect(double from, double to, bool onlyArmed,
                               std::vector<MarkerRef>& out) {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const SignalEmitter* m = MarkerAt(markers_[i]);
        if (!m || (fired_[i] && (onlyArmed || m->emitOnce))) continue;
        bool inRange = from <= m->time && m->time <= to;
        if (!inRange && !(m->retroactive && m->time < to)) continue;
        fired_[i] = true;
        out.push_back({markers_[i].track, markers_[i].index, m->time});
    }
}

void PlayableDirector::Deliver(std::vector<MarkerRef> fired, unsigned generation) {
    // Time order; markers of one time keep the timeline's order (its own first, then by track).
    std::stable_sort(fired.begin(), fired.end(),
                     [](const MarkerRef& a, const MarkerRef& b) { return a.time < b.time; });
    Ref<PlayableDirector> self(this);
    for (auto& ref : fired) {
        // A reaction may stop, replay or destroy the director: the rest belongs to a graph
        // that is gone.
        if (!self || generation_ != generation) return;
        const SignalEmitter* marker = MarkerAt(ref);
        SceneObject* target = BoundObject(ref.track);
        if (!marker || !target) continue;
        // Copied because a receiver may change the asset's markers while later receivers still
        // need this one. Receivers are held as Refs for a like reason: OnNotify may destroy
        // components.
        SignalEmitter copy = *marker;
        std::vector<Ref<Component>> receivers;
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Component* c = target->GetComponentAtIndex(i);
            if (dynamic_cast<INotificationReceiver*>(c)) receivers.emplace_back(c);
        }
        for (auto& r : receivers) {
            Component* c = r.get();
            if (!c) continue;
            try {
                dynamic_cast<INotificationReceiver*>(c)->OnNotify(this, copy);
            } catch (const std::exception& e) {
                Debug::LogException(e, c);
            }
            if (!self) return;
        }
    }
}

// --- frames ---------------------------------------------------------------------------------

void PlayableDirector::ApplyTracks() {
    TimelineAsset* asset = playableAsset_.get();
    if (!asset) return;
    double end = asset->GetDuration();
    unsigned generation = generation_;
    Ref<PlayableDirector> self(this);
    for (std::size_t t = 0; t < asset->tracks.size(); ++t) {
        const TrackAsset& track = asset->tracks[t];
        if (track.kind != TrackKind::Activation) continue;
        SceneObject* go = BoundObject(static_cast<int>(t));
        if (!go) continue;
        // A clip reaching the end of the timeline holds its object through a held last frame.
        bool active = std::any_of(track.clips.begin(), track.clips.end(), [&](auto& c) {
            // The start is inclusive and the end exclusive: a clip over 1..3 is off at 3.0. If the
            // timeline ends at 5.0, a clip over 3..5 stays on at 5.0.
            return c.start <= time_ && (time_ < c.end() || (time_ >= end && c.end() >= end));
        });
        // Each object's state is recorded once, before its first switch, so Revert returns to what
        // held before playback. The first track to reach an object also decides its post-playback
        // state.
        bool known = std::any_of(reverts_.begin(), reverts_.end(),
                                 [go](const Revert& r) { return r.target.get() == go; });
        if (!known)
            reverts_.push_back({Ref<SceneObject>(go), go->activeSelf(), track.postPlaybackState});
        if (go->activeSelf() != active) go->SetActive(active);
        // Its OnEnable or OnDisable may have stopped or destroyed the director.
        if (!self || generation_ != generation) return;
    }
}

void PlayableDirector::ProcessFrame() {
    if (graph_ != Graph::Playing || !playableAsset_) return;
    const auto& clock = World::Current().clock();
    double delta = 0;
    // Manual mode leaves delta at 0, yet the frame still collects between previous_ and time_, so
    // a time moved forward by other code fires the markers it passed.
    if (playFrame_ != clock.frameCount) {
        if (timeUpdateMode_ == DirectorUpdateMode::GameTime) delta = clock.deltaTime;
        if (timeUpdateMode_ == DirectorUpdateMode::UnscaledGameTime)
            delta = clock.unscaledDeltaTime;
    }
    double end = duration();
    double now = time_ + delta;
    if (extrapolationMode_ == DirectorWrapMode::None && now >= end) {
        EndGraph(true);
        return;
    }
    // Time set back since the last frame plays on from there, with what lies ahead re-armed.
    double from = previous_;
    if (time_ < previous_) {
        Rearm(time_, true);
        from = time_;
    }
    std::vector<MarkerRef> fired;
    if (extrapolationMode_ == DirectorWrapMode::Loop && end > 0 && now >= end) {
        // With end 2.0 and now 5.0, wraps is 2 and the new time 1.0: markers come from the rest of
        // the old pass, one whole pass, then 0..1.0. The clamp absorbs rounding in the
        // subtraction.
        double wraps = std::floor(now / end);
        now = std::clamp(now - wraps * end, 0.0, end);
        Collect(from, end, true, fired);
        auto passes = std::min(static_cast<long long>(wraps) - 1, kMaxLoopPasses);
        for (long long i = 0; i < passes; ++i) Collect(0, end, false, fired);
        Collect(0, now, false, fired);
        Rearm(0, true);
    } else {
        // Hold stays at the end with the graph still playing. A Loop of zero length lands here
        // too, which avoids dividing by zero above.
        now = std::min(now, end);
        Collect(from, now, true, fired);
    }
    // Committed before any callback, so a reaction reads the new time and a time it sets is not
    // overwritten.
    time_ = now;
    previous_ = now;
    unsigned generation = generation_;
    Ref<PlayableDirector> self(this);
    if (!fired.empty()) Deliver(std::move(fired), generation);
    // Pausing leaves generation_ alone, so the tracks still catch up when a marker pauses the
    // director; a stop or replay skips them.
    if (self && generation_ == generation) ApplyTracks();
}

}  // namespace engine

ENGINE_REGISTER(engine::DirectorBinding, void, "Engine.Playables.DirectorBinding",
                t.Field("track", &engine::DirectorBinding::track);
                t.Field("value", &engine::DirectorBinding::value))
ENGINE_REGISTER(engine::PlayableDirector, engine::GameBehaviour,
                "Engine.Playables.PlayableDirector",
                t.Field("playableAsset", &engine::PlayableDirector::playableAsset_);
                t.Field("playOnAwake", &engine::PlayableDirector::playOnAwake_);
                t.Field("timeUpdateMode", &engine::PlayableDirector::timeUpdateMode_);
                t.Field("extrapolationMode", &engine::PlayableDirector::extrapolationMode_);
                t.Field("initialTime", &engine::PlayableDirector::initialTime_);
                t.Field("bindings", &engine::PlayableDirector::bindings_))

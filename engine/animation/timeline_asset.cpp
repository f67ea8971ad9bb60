/*
 * Answers what a director or tool asks of timeline data: the type each track binds, the length,
 * the list of outputs and a track by name. Everything is computed from the public fields at each
 * call, with nothing cached, so edits show in the next answer. The registrations at the end tie
 * those fields to their content keys.
 */
#include "engine/animation/timeline_asset.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/signal_receiver.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Each value is paired with its text explicitly, so the order of the enum does not matter here,
// but a new kind needs its own row.
template <>
struct EnumNames<TrackKind> {
    static const std::vector<std::pair<TrackKind, const char*>>& Get() {
        static const std::vector<std::pair<TrackKind, const char*>> names = {
            {TrackKind::Activation, "Activation"},
            {TrackKind::Animation, "Animation"},
            {TrackKind::Signal, "Signal"},
            {TrackKind::Other, "Other"}};
        return names;
    }
};

template <>
struct EnumNames<PostPlaybackState> {
    static const std::vector<std::pair<PostPlaybackState, const char*>>& Get() {
        static const std::vector<std::pair<PostPlaybackState, const char*>> names = {
            {PostPlaybackState::Active, "Active"},
            {PostPlaybackState::Inactive, "Inactive"},
            {PostPlaybackState::Revert, "Revert"},
            {PostPlaybackState::LeaveAsIs, "LeaveAsIs"}};
        return names;
    }
};

const TypeInfo* TrackAsset::outputTargetType() const {
    switch (kind) {
        case TrackKind::Activation:
            return &TypeOf<SceneObject>();
        case TrackKind::Animation:
            return &TypeOf<Animator>();
        case TrackKind::Signal:
            return &TypeOf<SignalReceiver>();
        case TrackKind::Other:
            // The name is looked up at each call, so the answer depends on what is registered by
            // then.
            return TypeRegistry::Instance().Find(bindingType);
    }
    // Reached only by a value outside the enum, as each named kind returns above.
    return nullptr;
}

// With no set length, a clip at 1 lasting 2 ends at 3, and a marker at 4.5 moves the result to
// 4.5. An empty timeline gives 0.
double TimelineAsset::GetDuration() const {
    // A set length wins even when clips or markers lie beyond it; zero and negative values both
    // mean "work it out".
    if (duration > 0) return duration;
    double end = 0;
    for (auto& m : markers) end = std::max(end, m.time);
    for (auto& track : tracks) {
        for (auto& c : track.clips) end = std::max(end, c.end());
        for (auto& m : track.markers) end = std::max(end, m.time);
    }
    return end;
}

// Each binding points into the tracks vector, so adding or removing tracks can leave it dangling.
// Tracks whose type is null are listed too.
std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> out;
    out.reserve(tracks.size());
    for (auto& track : tracks) out.push_back({&track, track.name, track.outputTargetType()});
    return out;
}

// The match is exact and the first one wins, so a second track with the same name cannot be
// reached here. The pointer lives only as long as the tracks vector is unchanged.
const TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
    for (auto& track : tracks)
        if (track.name == name) return &track;
    return nullptr;
}

}  // namespace engine

// A signal registers no fields: receivers tell signals apart by object identity alone.
ENGINE_REGISTER(engine::SignalAsset, engine::ConfigAsset, "Engine.Timeline.SignalAsset")
ENGINE_REGISTER(engine::SignalEmitter, void, "Engine.Timeline.SignalEmitter",
                t.Field("time", &engine::SignalEmitter::time);
                t.Field("retroactive", &engine::SignalEmitter::retroactive);
                t.Field("emitOnce", &engine::SignalEmitter::emitOnce);
                t.Field("asset", &engine::SignalEmitter::asset))
ENGINE_REGISTER(engine::TimelineClip, void, "Engine.Timeline.TimelineClip",
                t.Field("start", &engine::TimelineClip::start);
                t.Field("duration", &engine::TimelineClip::duration))
ENGINE_REGISTER(engine::TrackAsset, void, "Engine.Timeline.TrackAsset",
                t.Field("name", &engine::TrackAsset::name);
                t.Field("kind", &engine::TrackAsset::kind);
                t.Field("bindingType", &engine::TrackAsset::bindingType);
                t.Field("clips", &engine::TrackAsset::clips);
                t.Field("postPlaybackState", &engine::TrackAsset::postPlaybackState);
                t.Field("markers", &engine::TrackAsset::markers))
ENGINE_REGISTER(engine::TimelineAsset, engine::ConfigAsset, "Engine.Timeline.TimelineAsset",
                t.Field("duration", &engine::TimelineAsset::duration);
                t.Field("tracks", &engine::TimelineAsset::tracks);
                t.Field("markers", &engine::TimelineAsset::markers))

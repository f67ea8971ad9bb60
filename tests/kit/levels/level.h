#pragma once
// The level as its activities see it: activities by id and the actor registry by name, each
// registration written to a trace, and the activation requests an area makes. Header only, so
// the interaction tests use it without the levels library.
#include <string>
#include <vector>

#include "interaction/actors/i_actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "interaction/levels/i_level.h"
#include "levels/contracts/i_activity.h"

namespace testkit::levels {

// One ordered record several stand-ins can share, so a test reads what happened across them.
using Trace = std::vector<std::string>;

class FakeLevel : public Game::Levels::Internal::Interfaces::ILevel {
public:
    FakeLevel() : trace_(&ownTrace_) {}
    explicit FakeLevel(Trace& trace) : trace_(&trace) {}
    FakeLevel(const FakeLevel&) = delete;
    FakeLevel& operator=(const FakeLevel&) = delete;

    void Add(IActivity* activity);
    const Trace& trace() const { return *trace_; }
    // ActivateActivity only records: tests that need the switch call it directly.
    std::vector<std::string> activationRequests;
    bool canActivateActivities = true;

    const std::vector<IActivity*>& Activities() const override { return activities_; }
    const ActivityMapType& ActivityMap() const override { return activityMap_; }
    const ActorMapType& ActorMap() const override { return actorMap_; }
    void SetCanActivateActivities(bool value) override { canActivateActivities = value; }
    bool TryGetActivity(const std::string& id, IActivity*& activity) const override;
    // "actors register <activity id>" (or "?" for a provider that is no activity), then each
    // actor as RegisterActor does.
    void RegisterActors(IActorsProvider& provider) override;
    void RegisterActors(const std::vector<IActor*>& actors) override;
    // "actor register <name>"; a name registered already keeps its first actor.
    void RegisterActor(IActor* actor) override;
    void UnregisterActors(IActorsProvider& provider) override;
    void UnregisterActors(const std::vector<IActor*>& actors) override;
    void UnregisterActor(IActor* actor) override;
    bool TryGetActor(const std::string& name, IActor*& actor) const override;
    void ActivateActivity(const std::string& id) override { activationRequests.push_back(id); }
    // The music and playlist calls, in order: "music play", "music modal", "music stop",
    // "playlist start <custom event> <channel>", "playlist stop <channel>", "playlists stop".
    std::vector<std::string> audio;
    void PlayBackgroundMusic() override { audio.push_back("music play"); }
    void PlayModalBackgroundMusic() override { audio.push_back("music modal"); }
    void StopBackgroundMusic() override { audio.push_back("music stop"); }
    void StartSingingStonesPlaylist(const std::string& customEventName,
                                    const std::string& playlistName, engine::Transform*) override {
        audio.push_back("playlist start " + customEventName + " " + playlistName);
    }
    void StopSingingStonesPlaylists() override { audio.push_back("playlists stop"); }
    void StopPlaylist(const std::string& playlistName) override {
        audio.push_back("playlist stop " + playlistName);
    }

private:
    Trace ownTrace_;
    Trace* trace_;
    std::vector<IActivity*> activities_;
    ActivityMapType activityMap_;
    ActorMapType actorMap_;
};

namespace detail {
inline std::string ProviderName(Game::Interaction::Actors::IActorsProvider& provider) {
    auto* activity = dynamic_cast<Game::Levels::Activities::Interfaces::IActivity*>(&provider);
    return activity ? activity->Id() : std::string("?");
}
}  // namespace detail

inline void FakeLevel::Add(IActivity* activity) {
    activities_.push_back(activity);
    activityMap_.try_emplace(activity->Id(), activity);
}
inline bool FakeLevel::TryGetActivity(const std::string& id, IActivity*& activity) const {
    auto* found = activityMap_.find(id);
    activity = found ? *found : nullptr;
    return activity != nullptr;
}
inline void FakeLevel::RegisterActors(IActorsProvider& provider) {
    trace_->push_back("actors register " + detail::ProviderName(provider));
    RegisterActors(provider.GetActors());
}
inline void FakeLevel::RegisterActors(const std::vector<IActor*>& actors) {
    for (auto* a : actors) RegisterActor(a);
}
inline void FakeLevel::RegisterActor(IActor* actor) {
    trace_->push_back("actor register " + actor->Name());
    actorMap_.try_emplace(actor->Name(), actor);
}
inline void FakeLevel::UnregisterActors(IActorsProvider& provider) {
    trace_->push_back("actors unregister " + detail::ProviderName(provider));
    UnregisterActors(provider.GetActors());
}
inline void FakeLevel::UnregisterActors(const std::vector<IActor*>& actors) {
    for (auto* a : actors) UnregisterActor(a);
}
inline void FakeLevel::UnregisterActor(IActor* actor) {
    trace_->push_back("actor unregister " + actor->Name());
    actorMap_.erase(actor->Name());
}
inline bool FakeLevel::TryGetActor(const std::string& name, IActor*& actor) const {
    auto* found = actorMap_.find(name);
    actor = found ? *found : nullptr;
    return actor != nullptr;
}

}  // namespace testkit::levels

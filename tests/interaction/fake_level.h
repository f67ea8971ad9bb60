/*
 * Stores actors in a map under their names and answers lookups from it, while activities, music
 * and playlists are accepted and ignored. The provider and list overloads all come down to the
 * single-actor calls, so the rules for a name live in one place. Actors are held as plain pointers
 * and are not owned, so they must outlive their entry.
 */
#pragma once
// A level that only keeps actors by name, for code that looks actors up in the level.
#include <string>
#include <vector>

#include "interaction/actors/i_actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "interaction/levels/i_level.h"

namespace InteractionTests {

class FakeLevel : public Game::Levels::Internal::Interfaces::ILevel {
public:
    const std::vector<IActivity*>& Activities() const override { return activities_; }
    const ActivityMapType& ActivityMap() const override { return activityMap_; }
    const ActorMapType& ActorMap() const override { return actorMap_; }
    void SetCanActivateActivities(bool) override {}
    // Clears the output as well as returning false, so a caller never reads a stale pointer.
    bool TryGetActivity(const std::string&, IActivity*& activity) const override {
        activity = nullptr;
        return false;
    }
    void RegisterActors(IActorsProvider& provider) override {
        RegisterActors(provider.GetActors());
    }
    void RegisterActors(const std::vector<IActor*>& actors) override {
        for (auto* a : actors) RegisterActor(a);
    }
    // The first actor under a name stays; registering a second one with the same name changes
    // nothing.
    void RegisterActor(IActor* actor) override { actorMap_.try_emplace(actor->Name(), actor); }
    void UnregisterActors(IActorsProvider& provider) override {
        UnregisterActors(provider.GetActors());
    }
    void UnregisterActors(const std::vector<IActor*>& actors) override {
        for (auto* a : actors) UnregisterActor(a);
    }
    // Erases by name only, so passing a different actor with the same name removes the stored one.
    void UnregisterActor(IActor* actor) override { actorMap_.erase(actor->Name()); }
    bool TryGetActor(const std::string& name, IActor*& actor) const override {
        auto* found = actorMap_.find(name);
        // A missing name gives null in the output and false, never the caller's old value.
        actor = found ? *found : nullptr;
        return actor != nullptr;
    }
    void ActivateActivity(const std::string&) override {}
    void PlayBackgroundMusic() override {}
    void PlayModalBackgroundMusic() override {}
    void StopBackgroundMusic() override {}
    void StartSingingStonesPlaylist(const std::string&, const std::string&,
                                    engine::Transform*) override {}
    void StopSingingStonesPlaylists() override {}
    void StopPlaylist(const std::string&) override {}

private:
    std::vector<IActivity*> activities_;
    ActivityMapType activityMap_;
    ActorMapType actorMap_;
};

}  // namespace InteractionTests

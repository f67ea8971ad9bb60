#pragma once
// The level as everything in it sees it: its registries (activities by id, actors by unique
// name), activity activation, music and ambience. The level itself is built in levels/; the
// contract lives here because the interaction code reads it.
#include <string>
#include <vector>

#include "core/util/ordered_map.h"

namespace engine {
class Transform;
}
namespace Game::Interaction::Actors {
class IActor;
class IActorsProvider;
}  // namespace Game::Interaction::Actors
namespace Game::Levels::Activities::Interfaces {
class IActivity;
}

namespace Game::Levels::Internal::Interfaces {

class ILevel {
public:
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;
    using IActor = ::Game::Interaction::Actors::IActor;
    using IActorsProvider = ::Game::Interaction::Actors::IActorsProvider;
    using ActivityMapType = Quillmoth::Core::OrderedMap<std::string, IActivity*>;
    using ActorMapType = Quillmoth::Core::OrderedMap<std::string, IActor*>;

    virtual ~ILevel() = default;
    virtual const std::vector<IActivity*>& Activities() const = 0;
    virtual const ActivityMapType& ActivityMap() const = 0;
    virtual const ActorMapType& ActorMap() const = 0;
    virtual void SetCanActivateActivities(bool value) = 0;
    virtual bool TryGetActivity(const std::string& activityId, IActivity*& activity) const = 0;
    virtual void RegisterActors(IActorsProvider& provider) = 0;
    virtual void RegisterActors(const std::vector<IActor*>& actors) = 0;
    virtual void RegisterActor(IActor* actor) = 0;
    virtual void UnregisterActors(IActorsProvider& provider) = 0;
    virtual void UnregisterActors(const std::vector<IActor*>& actors) = 0;
    virtual void UnregisterActor(IActor* actor) = 0;
    virtual bool TryGetActor(const std::string& actorName, IActor*& actor) const = 0;
    virtual void ActivateActivity(const std::string& activityId) = 0;
    virtual void PlayBackgroundMusic() = 0;
    virtual void PlayModalBackgroundMusic() = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual void StartSingingStonesPlaylist(const std::string& customEventName,
                                            const std::string& playlistName,
                                            engine::Transform* stone) = 0;
    virtual void StopSingingStonesPlaylists() = 0;
    virtual void StopPlaylist(const std::string& playlistName) = 0;
};

}  // namespace Game::Levels::Internal::Interfaces

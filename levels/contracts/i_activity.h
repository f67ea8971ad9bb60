#pragma once
// One mini game of a level, in its own area. The activity switch activates and deactivates
// activities one at a time; everything else reads them through this contract.
#include <string>

#include "core/events/delegate.h"
#include "core/views/activable.h"
#include "core/views/identifiable.h"
#include "interaction/actors/i_actors_provider.h"
#include "levels/contracts/i_activities_provider.h"

namespace engine {
class SceneObject;
}
namespace Game::Levels::Activities::Bounds::Interfaces {
class IActivityBounds;
}
namespace Game::Levels::Activities::Actors::Interface {
class IActivityActors;
}

namespace Game::Levels::Activities::Interfaces {

class IActivity : public Core::Interfaces::IIdentifiable<std::string>,
                  public ::Game::Interaction::Actors::IActorsProvider,
                  public ActivitiesProviders::Interfaces::ICamerasProvider,
                  public Core::Interfaces::IActivable {
public:
    using IActor = ::Game::Interaction::Actors::IActor;
    using IActivityBounds = ::Game::Levels::Activities::Bounds::Interfaces::IActivityBounds;
    using IActivityActors = ::Game::Levels::Activities::Actors::Interface::IActivityActors;
    // Takes the activity's id.
    using OnCompleteDelegate = Quillmoth::Core::Delegate<const std::string&>;
    using OnActivityAtivated = Quillmoth::Core::Delegate<IActivity*>;
    using OnActivityDeactivated = Quillmoth::Core::Delegate<IActivity*>;

    ~IActivity() override = default;

    virtual engine::SceneObject* sceneObject() const = 0;
    virtual IActivityBounds* Bounds() const = 0;
    virtual IActivityActors* ActivityActors() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void Complete() = 0;
    // Forwarded to the level while active; a warning and nothing else while inactive.
    virtual void RegisterActor(IActor* actor) = 0;
    virtual void UnregisterActor(IActor* actor) = 0;
    virtual void AddOnCompleteEvent(OnCompleteDelegate handler) = 0;
    virtual void RemoveOnCompleteEvent(const OnCompleteDelegate& handler) = 0;
    virtual void AddOnActivityActivatedEvent(OnActivityAtivated handler) = 0;
    virtual void RemoveOnActivityActivatedEvent(const OnActivityAtivated& handler) = 0;
    virtual void AddOnActivityDeactivatedEvent(OnActivityDeactivated handler) = 0;
    virtual void RemoveOnActivityDeactivatedEvent(const OnActivityDeactivated& handler) = 0;
};

}  // namespace Game::Levels::Activities::Interfaces

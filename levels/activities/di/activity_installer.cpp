/*
 * Fills the activity object's container with its parts, each bound under an interface so that
 * users of the container need not know the concrete class. The shared UI bindings go in first,
 * then the parts held in the reference fields. Those fields come from content or from
 * SetInstances, and InstallBindings reads them once, so they must be set before it runs.
 */
#include "levels/activities/di/activity_installer.h"

#include <memory>

#include "core/views/ui_installer.h"
#include "engine/content/field_codec.h"
#include "interaction/affordances/actors_provider.h"
#include "interaction/endowments/actor_endowment_system.h"
#include "levels/activities/activities_provider.h"
#include "levels/activities/activity_actors.h"
#include "levels/activities/activity_base.h"
#include "levels/activities/activity_bounds_component.h"
#include "levels/environment/actor_anchors_registry.h"

namespace Game::Levels::Activities::Di {

using Internal::Systems::Anchors::Registry::ActorAnchorsRegistry;
using Internal::Systems::Anchors::Registry::IActorAnchorsRegistry;

namespace {
template <class I, class C>
void BindInstance(engine::DiContainer& container, const engine::Ref<C>& instance) {
    // The cast to the interface needs the complete concrete type, which is why this file includes
    // the header of each bound class.
    if (instance) container.Bind<I>().FromInstance(static_cast<I*>(instance.get())).AsSingle();
}
}  // namespace

void ActivityInstaller::InstallBindings() {
    auto& c = Container();
    Core::UI::UIInstaller::InstallBindings(c);
    BindInstance<Interfaces::IActivity>(c, _activity);
    // The registry is the one part created here rather than referenced. It is handed over as a
    // shared pointer because nothing else in this method keeps it alive, and each run makes a new
    // one.
    c.Bind<IActorAnchorsRegistry>()
        .FromInstance(
            std::shared_ptr<IActorAnchorsRegistry>(std::make_shared<ActorAnchorsRegistry>()))
        .AsSingle();
    BindInstance<Interaction::Endowments::IActorEndowmentSystem>(c, _actorEndowmentSystem);
    BindInstance<Bounds::Interfaces::IActivityBounds>(c, _activityBounds);
    BindInstance<Actors::Interface::IActivityActors>(c, _activityActors);
    BindInstance<Interaction::Actors::IActorsProvider>(c, _actorsProvider);
    BindInstance<ActivitiesProviders::Interfaces::ICamerasProvider>(c, _camerasProvider);
}

// Replaces all six references, so a member left null clears an earlier value. Setting only
// activity and activityBounds makes InstallBindings bind those two and the registry, besides the
// UI bindings.
void ActivityInstaller::SetInstances(const Instances& instances) {
    _activity = instances.activity;
    _actorEndowmentSystem = instances.actorEndowmentSystem;
    _activityBounds = instances.activityBounds;
    _activityActors = instances.activityActors;
    _actorsProvider = instances.actorsProvider;
    _camerasProvider = instances.camerasProvider;
}

ENGINE_REGISTER(ActivityInstaller, Core::Di::SceneObjectInstaller,
                "Game.Levels.Activities.Di.ActivityInstaller",
                t.Field("_activity", &ActivityInstaller::_activity);
                t.Field("_actorEndowmentSystem", &ActivityInstaller::_actorEndowmentSystem);
                t.Field("_activityBounds", &ActivityInstaller::_activityBounds);
                t.Field("_activityActors", &ActivityInstaller::_activityActors);
                t.Field("_actorsProvider", &ActivityInstaller::_actorsProvider);
                t.Field("_camerasProvider", &ActivityInstaller::_camerasProvider))

}  // namespace Game::Levels::Activities::Di

#pragma once
// Composes one activity object's own context under the scene's: the activity, a fresh actor
// anchors registry, and the activity's endowments, area, actor container, actors and cameras,
// each a single instance bound in that order. A reference left empty binds nothing.
#include "core/di/scene_object_installer.h"
#include "engine/core/object.h"

namespace Tamblin::Levels::Activities {
class ActivityBase;
}
namespace Game::Interaction::Endowments {
class ActorEndowmentSystem;
}
namespace Game::Interaction::Affordances {
class ActorsProvider;
}
namespace Game::Levels::Activities::Bounds {
class ActivityBoundsComponent;
}
namespace Game::Levels::Activities::Actors {
class ActivityActors;
}
namespace Game::Levels::Activities::ActivitiesProviders {
class CamerasProvider;
}

namespace Game::Levels::Activities::Di {

class ActivityInstaller : public Core::Di::SceneObjectInstaller {
    ENGINE_OBJECT(ActivityInstaller, Core::Di::SceneObjectInstaller)
public:
    void InstallBindings() override;

    // The object's instances, for scenes built in code.
    struct Instances {
        Tamblin::Levels::Activities::ActivityBase* activity = nullptr;
        Interaction::Endowments::ActorEndowmentSystem* actorEndowmentSystem = nullptr;
        Bounds::ActivityBoundsComponent* activityBounds = nullptr;
        Actors::ActivityActors* activityActors = nullptr;
        Interaction::Affordances::ActorsProvider* actorsProvider = nullptr;
        ActivitiesProviders::CamerasProvider* camerasProvider = nullptr;
    };
    void SetInstances(const Instances& instances);

private:
    engine::Ref<Tamblin::Levels::Activities::ActivityBase> _activity;
    engine::Ref<Interaction::Endowments::ActorEndowmentSystem> _actorEndowmentSystem;
    engine::Ref<Bounds::ActivityBoundsComponent> _activityBounds;
    engine::Ref<Actors::ActivityActors> _activityActors;
    engine::Ref<Interaction::Affordances::ActorsProvider> _actorsProvider;
    engine::Ref<ActivitiesProviders::CamerasProvider> _camerasProvider;
};

}  // namespace Game::Levels::Activities::Di

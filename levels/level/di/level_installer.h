/*
 * Declares the installer that a level scene carries to set up its dependency container.
 * InstallBindings is the single entry point and runs the private steps, which all read the same
 * set of references. Those are filled either by the engine through the registered fields or by
 * SetInstances for a scene made in code. The references must be complete before the entry point
 * runs, since nothing is bound again later.
 */
#pragma once
// Composes the level scene: the hierarchy resolvers, the level with its providers, view and
// completion flag, then the level systems, each bound under its interface and handed to the
// level in binding order (the order they are initialised and disposed in).
#include "core/di/scene_object_installer.h"
#include "engine/core/object.h"

namespace Game::Interaction::Affordances {
// Forward declarations are enough, as the classes appear here only behind pointers and Ref. Code
// that includes this header therefore does not depend on the system headers; the source file
// includes them for its casts.
class ActorsProvider;
class AffordanceResolverSystem;
}  // namespace Game::Interaction::Affordances
namespace Game::Levels::Internal {
class Level;
}
namespace Game::Levels::Activities::ActivitiesProviders {
class ActivitiesProvider;
}
namespace Game::Levels::Internal::Systems::Cameras {
class CameraSystem;
}
namespace Game::Levels::Internal::Systems::Environment {
class EnvironmentSystem;
}
namespace Game::Levels::Internal::Systems::PrioritySystem {
class ActorsPrioritySystem;
}
namespace Game::Levels::Internal::Systems::ActivitySwitch {
class ActivitySwitchSystem;
}
namespace Tamblin::Levels::Systems::Interactions {
class LevelInteractionSystem;
class TrackActivityCompleted;
}  // namespace Tamblin::Levels::Systems::Interactions
namespace Game::Levels::Internal::UI::Views {
class LevelView;
}
namespace Game::Levels::Internal::Systems::Cutscenes {
class CutscenesSystem;
}
namespace Game::Levels::Internal::Systems::Characters {
class CharacterPartySystem;
class CharacterVisibilitySystem;
}  // namespace Game::Levels::Internal::Systems::Characters
namespace Game::Levels::Internal::Systems::Signaling {
class SignalingSystem;
}

namespace Game::Levels::Internal::Di {

class LevelInstaller : public Core::Di::SceneObjectInstaller {
    ENGINE_OBJECT(LevelInstaller, Core::Di::SceneObjectInstaller)
public:
    void InstallBindings() override;

    // The scene instances, for scenes built in code.
    struct Instances {
        // Every member defaults to null and may stay so. A scene that sets just level and
        // cameraSystem gets those two bound, the camera system added to the level, and the two
        // hierarchy resolvers, which need no reference.
        Level* level = nullptr;
        Interaction::Affordances::ActorsProvider* levelActorsProvider = nullptr;
        Activities::ActivitiesProviders::ActivitiesProvider* activitiesProvider = nullptr;
        UI::Views::LevelView* levelView = nullptr;
        Tamblin::Levels::Systems::Interactions::TrackActivityCompleted* trackActivityCompleted =
            nullptr;
        // From here on the members are systems, which are bound and also added to the level; the
        // ones above are only bound.
        Systems::Cameras::CameraSystem* cameraSystem = nullptr;
        Systems::Cutscenes::CutscenesSystem* cutscenesSystem = nullptr;
        Tamblin::Levels::Systems::Interactions::LevelInteractionSystem* levelInteractionSystem =
            nullptr;
        Interaction::Affordances::AffordanceResolverSystem* affordanceResolverSystem = nullptr;
        Systems::Environment::EnvironmentSystem* environmentSystem = nullptr;
        Systems::Characters::CharacterPartySystem* characterPartySystem = nullptr;
        Systems::Characters::CharacterVisibilitySystem* characterVisibilitySystem = nullptr;
        Systems::ActivitySwitch::ActivitySwitchSystem* activitySwitchSystem = nullptr;
        Systems::PrioritySystem::ActorsPrioritySystem* actorsPrioritySystem = nullptr;
        Systems::Signaling::SignalingSystem* signalingSystem = nullptr;
    };
    // Replaces the whole set and does not merge with earlier references.
    void SetInstances(const Instances& instances);

private:
    void InstallHierarchy();
    void InstallLevel();
    void InstallSystems();
    // Defined in the source file, so it can be instantiated only there. An empty reference is
    // skipped.
    template <class I, class C>
    void BindSystem(const engine::Ref<C>& instance);

    // Has two roles: it is bound as ILevel and it receives the systems. Without it the systems are
    // still bound, but none is handed over.
    engine::Ref<Level> _level;
    engine::Ref<Interaction::Affordances::ActorsProvider> _levelActorsProvider;
    engine::Ref<Activities::ActivitiesProviders::ActivitiesProvider> _activitiesProvider;
    engine::Ref<UI::Views::LevelView> _levelView;
    engine::Ref<Tamblin::Levels::Systems::Interactions::TrackActivityCompleted>
        _trackActivityCompleted;
    engine::Ref<Systems::Cameras::CameraSystem> _cameraSystem;
    engine::Ref<Systems::Cutscenes::CutscenesSystem> _cutscenesSystem;
    engine::Ref<Tamblin::Levels::Systems::Interactions::LevelInteractionSystem>
        _levelInteractionSystem;
    engine::Ref<Interaction::Affordances::AffordanceResolverSystem> _affordanceResolverSystem;
    engine::Ref<Systems::Environment::EnvironmentSystem> _environmentSystem;
    engine::Ref<Systems::Characters::CharacterPartySystem> _characterPartySystem;
    engine::Ref<Systems::Characters::CharacterVisibilitySystem> _characterVisibilitySystem;
    engine::Ref<Systems::ActivitySwitch::ActivitySwitchSystem> _activitySwitchSystem;
    engine::Ref<Systems::PrioritySystem::ActorsPrioritySystem> _actorsPrioritySystem;
    engine::Ref<Systems::Signaling::SignalingSystem> _signalingSystem;
};

}  // namespace Game::Levels::Internal::Di

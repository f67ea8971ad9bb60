#pragma once
// The installer of a toy object's own context: its animator, colliders, actor and actor
// animation, each a single instance from the editor fields, bound in that order.
#include "core/di/scene_object_installer.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}
namespace Game::Interaction::Actors {
class Actor;
}
namespace Game::Interaction::Actors::Animation {
class ActorAnimationComponent;
}

namespace Game::Interaction::Actors::Colliders {

class CollidersProviderComponent;

class ToyInstaller : public Core::Di::SceneObjectInstaller {
    ENGINE_OBJECT(ToyInstaller, Core::Di::SceneObjectInstaller)
public:
    void InstallBindings() override;

    // The object's instances, for scenes built in code.
    struct Instances {
        engine::Animator* animator = nullptr;
        CollidersProviderComponent* collidersProvider = nullptr;
        Actor* actor = nullptr;
        Animation::ActorAnimationComponent* actorAnimation = nullptr;
    };
    void SetInstances(const Instances& instances);

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CollidersProviderComponent> _collidersProvider;
    engine::Ref<Actor> _actor;
    engine::Ref<Animation::ActorAnimationComponent> _actorAnimation;
};

}  // namespace Game::Interaction::Actors::Colliders

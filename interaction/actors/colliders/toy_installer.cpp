#include "interaction/actors/colliders/toy_installer.h"

#include "engine/animation/animator.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"

namespace Game::Interaction::Actors::Colliders {

namespace {
template <class I, class C>
void BindInstance(engine::DiContainer& container, const engine::Ref<C>& instance) {
    if (instance) container.Bind<I>().FromInstance(static_cast<I*>(instance.get())).AsSingle();
}
}  // namespace

void ToyInstaller::InstallBindings() {
    auto& c = Container();
    BindInstance<engine::Animator>(c, _animator);
    BindInstance<CollidersProviderComponent>(c, _collidersProvider);
    BindInstance<IActor>(c, _actor);
    BindInstance<Animation::ActorAnimationComponent>(c, _actorAnimation);
}

void ToyInstaller::SetInstances(const Instances& instances) {
    _animator = instances.animator;
    _collidersProvider = instances.collidersProvider;
    _actor = instances.actor;
    _actorAnimation = instances.actorAnimation;
}

ENGINE_REGISTER(ToyInstaller, Core::Di::SceneObjectInstaller,
                "Game.Interaction.Actors.Colliders.ToyInstaller",
                t.Field("_animator", &ToyInstaller::_animator);
                t.Field("_collidersProvider", &ToyInstaller::_collidersProvider);
                t.Field("_actor", &ToyInstaller::_actor);
                t.Field("_actorAnimation", &ToyInstaller::_actorAnimation))

}  // namespace Game::Interaction::Actors::Colliders

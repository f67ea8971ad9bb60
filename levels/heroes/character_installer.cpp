/*
 * Reads the hero component on its own object once and binds each part it finds to the container.
 * Later calls to the hero's setters don't alter these bindings.
 */
#include "levels/heroes/character_installer.h"

#include "engine/animation/animator.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/actor.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/colliders/colliders_provider_component.h"
#include "levels/heroes/bones_provider_component.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/character_config.h"
#include "levels/heroes/movement/character_movement.h"
#include "levels/heroes/movement/ground_check_component.h"
#include "levels/heroes/party/active_character_indicator.h"
#include "levels/heroes/performers/character_on_drag_action_performer.h"
#include "levels/heroes/voice/character_audio.h"

namespace Tamblin::Levels::Characters {

namespace {
// The caller names I, the type to bind under, while C follows from the pointer. That lets an
// object be bound under its interface.
template <class I, class C>
void BindInstance(engine::DiContainer& container, C* instance) {
    // Skipping null means the container has no entry for a missing part, rather than an entry that
    // yields null.
    if (instance) container.Bind<I>().FromInstance(instance).AsSingle();
}
}  // namespace

void CharacterInstaller::InstallBindings() {
    auto* character = sceneObject()->GetComponent<CharacterComponent>();
    // Without a hero component nothing is bound at all.
    if (!character) return;
    auto& c = Container();
    BindInstance<CharacterComponent>(c, character);
    // Bound under the interface, so a component has to ask for IActor; this installer makes no
    // binding for the concrete Actor.
    BindInstance<Game::Interaction::Actors::IActor>(c, character->Actor());
    BindInstance<engine::Animator>(c, character->Animator());
    BindInstance<engine::NavMeshAgent>(c, character->NavMeshAgent());
    BindInstance<CharacterComponent::ActorAnimation_t>(c, character->ActorAnimation());
    BindInstance<Tamblin::Audio::CharacterAudio>(c, character->Audio());
    BindInstance<Movement::CharacterMovement>(c, character->Movement());
    BindInstance<Movement::GroundCheckComponent>(c, character->GroundCheck());
    BindInstance<CharacterComponent::ActiveCharacterIndicator_t>(c, character->ActiveIndicator());
    BindInstance<BonesProviderComponent>(c, character->BonesProvider());
    // This is the component that holds the config, not the config itself; the offsets are reached
    // through its Config() and then Drag().
    BindInstance<CharacterConfigComponent>(c, character->Config());
    BindInstance<CharacterComponent::CollidersProvider_t>(c, character->CollidersProvider());
    BindInstance<CharacterComponent::OnDragActionPerformer_t>(c,
                                                              character->OnDragActionPerformer());
}

ENGINE_REGISTER(CharacterInstaller, Core::Di::SceneObjectInstaller,
                "Tamblin.Levels.Characters.CharacterInstaller")

}  // namespace Tamblin::Levels::Characters

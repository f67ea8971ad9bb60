/*
 * Supplies the actors at and below this component's scene object by searching the hierarchy anew
 * on each call, so the result follows later changes, and names the component's own transform as
 * their parent.
 */
#include "interaction/affordances/actors_provider.h"

#include "engine/scene/scene_object.h"
#include "interaction/actors/i_actor.h"

namespace Game::Interaction::Affordances {

std::vector<Actors::IActor*> ActorsProvider::GetActors() const {
    return sceneObject()->GetComponentsInChildren<Actors::IActor>(true);
}

engine::Transform* ActorsProvider::ActorParent() const {
    return transform();
}

ENGINE_REGISTER(ActorsProvider, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Affordances.ActorsProvider",
                t.Interface<Actors::IActorsProvider>())

}  // namespace Game::Interaction::Affordances

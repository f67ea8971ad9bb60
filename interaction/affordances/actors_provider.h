#pragma once
// The actors below one object (the level's): every IActor component on it and beneath it,
// inactive ones included, in hierarchy order.
#include <vector>

#include "core/views/component_base.h"
#include "interaction/actors/i_actors_provider.h"

namespace Game::Interaction::Affordances {

class ActorsProvider : public QXVCore::Harrowfen::Components::ComponentBase,
                       public Actors::IActorsProvider {
    ENGINE_OBJECT(ActorsProvider, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::vector<Actors::IActor*> GetActors() const override;
    engine::Transform* ActorParent() const override;
};

}  // namespace Game::Interaction::Affordances

#pragma once
// Endowments in their least form: each target actor is looked up in the level (a missing one
// is an error naming it) and nothing is applied yet; the applicators per kind come with the
// add-ons they attach.
#include "core/views/component_base.h"
#include "interaction/endowments/i_actor_endowment_system.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}

namespace Game::Interaction::Endowments {

class ActorEndowmentSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                             public IActorEndowmentSystem {
    ENGINE_OBJECT(ActorEndowmentSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Endow(ActorEndowmentBase* config) override;
    void Disendow(ActorEndowmentBase* config) override;
    void Dispose() override {}

private:
    void FindTargets(ActorEndowmentBase* config);

    Levels::Internal::Interfaces::ILevel* _level = nullptr;
};

}  // namespace Game::Interaction::Endowments

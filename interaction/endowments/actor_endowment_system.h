#pragma once
// Applies an endowment to each of its target actors in the level through the applicator of its
// kind (none for Affordance), and takes it away again. Every target is its own attempt: a
// missing actor, a kind without applicator or a failure inside the applicator is logged and the
// next target is still served.
#include <map>
#include <memory>

#include "core/views/component_base.h"
#include "interaction/endowments/actor_endowment_base.h"
#include "interaction/endowments/i_actor_endowment_applicator.h"
#include "interaction/endowments/i_actor_endowment_system.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}

namespace Game::Interaction::Endowments {

class ActorEndowmentSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                             public IActorEndowmentSystem {
    ENGINE_OBJECT(ActorEndowmentSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    ActorEndowmentSystem();
    ~ActorEndowmentSystem() override;

    void Endow(ActorEndowmentBase* config) override;
    void Disendow(ActorEndowmentBase* config) override;
    // Drops the applicators; every later target is a kind without applicator.
    void Dispose() override;

private:
    void Apply(ActorEndowmentBase* config, bool endow);

    Levels::Internal::Interfaces::ILevel* _level = nullptr;
    std::map<ActorEndowmentKind, std::unique_ptr<IActorEndowmentApplicator>> _applicators;
};

}  // namespace Game::Interaction::Endowments

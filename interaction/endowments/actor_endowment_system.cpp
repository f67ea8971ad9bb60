#include "interaction/endowments/actor_endowment_system.h"

#include <string>

#include "engine/di/di_container.h"
#include "engine/log/log.h"
#include "interaction/endowments/actor_endowment_base.h"
#include "interaction/levels/i_level.h"

namespace Game::Interaction::Endowments {

void ActorEndowmentSystem::FindTargets(ActorEndowmentBase* config) {
    if (!config) return;
    for (const std::string& name : config->TargetActors()) {
        Actors::IActor* actor = nullptr;
        if (!_level || !_level->TryGetActor(name, actor))
            engine::Debug::LogError("Unable to Endow. Unable to find IActor: " + name);
    }
}

void ActorEndowmentSystem::Endow(ActorEndowmentBase* config) {
    FindTargets(config);
}

// The same words as Endow.
void ActorEndowmentSystem::Disendow(ActorEndowmentBase* config) {
    FindTargets(config);
}

ENGINE_REGISTER(ActorEndowmentSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Endowments.ActorEndowmentSystem",
                t.InjectOptional("_level", &ActorEndowmentSystem::_level);
                t.Interface<IActorEndowmentSystem>())

}  // namespace Game::Interaction::Endowments

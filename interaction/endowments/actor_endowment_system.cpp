/*
 * Walks the target names of an endowment, resolves each to an actor through the level and hands it
 * to the applicator registered for the endowment's kind. Endow and Disendow share that walk in
 * Apply and differ only in the flag. The applicator table is filled by the constructor and emptied
 * by Dispose.
 */
#include "interaction/endowments/actor_endowment_system.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/util/enum_name.h"
#include "core/util/g_debug.h"
#include "engine/di/di_container.h"
#include "interaction/endowments/action_performer_addon_endowment_applicator.h"
#include "interaction/endowments/animation_addon_endowment_applicator.h"
#include "interaction/levels/i_level.h"

namespace Game::Interaction::Endowments {

using Core::Util::GDebug::GDebug;

// Affordance gets no entry, so an endowment of that kind ends in the error branch of Apply.
ActorEndowmentSystem::ActorEndowmentSystem() {
    _applicators.emplace(ActorEndowmentKind::ActionPerformerAddon,
                         std::make_unique<ActionPerformerAddonEndowmentApplicator>());
    _applicators.emplace(ActorEndowmentKind::AnimationAddon,
                         std::make_unique<AnimationAddonEndowmentApplicator>());
}

ActorEndowmentSystem::~ActorEndowmentSystem() = default;

void ActorEndowmentSystem::Dispose() {
    _applicators.clear();
}

void ActorEndowmentSystem::Apply(ActorEndowmentBase* config, bool endow) {
    if (!config) return;
    // A copy: an applicator may change the asset's list while it runs.
    const std::vector<std::string> targets = config->TargetActors();
    for (const std::string& name : targets) {
        Actors::IActor* actor = nullptr;
        // The level is injected optionally. Without one, each target is reported as an actor that
        // was not found.
        if (!_level || !_level->TryGetActor(name, actor)) {
            GDebug::LogError("Unable to Endow. Unable to find IActor: " + name);
            continue;
        }
        // Looked up per target, so a kind without applicator and three resolvable targets logs
        // three errors.
        auto applicator = _applicators.find(config->Kind());
        if (applicator == _applicators.end()) {
            GDebug::LogError(fmt::format("Unable to find {0} for {1}: {2}",
                                         "IActorEndowmentApplicator", "ActorEndowmentKind",
                                         Quillmoth::Core::EnumName(config->Kind())));
            continue;
        }
        // The try sits inside the loop, so an exception from one actor, such as the duplicate id
        // thrown by ActorAnimationAddons::Add, does not cost the following actors their turn.
        try {
            if (endow)
                applicator->second->Endow(actor, config);
            else
                applicator->second->Disendow(actor, config);
        } catch (const std::exception& e) {
            GDebug::LogException(e);
        }
    }
}

void ActorEndowmentSystem::Endow(ActorEndowmentBase* config) {
    Apply(config, true);
}

void ActorEndowmentSystem::Disendow(ActorEndowmentBase* config) {
    Apply(config, false);
}

ENGINE_REGISTER(ActorEndowmentSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Endowments.ActorEndowmentSystem",
                t.InjectOptional("_level", &ActorEndowmentSystem::_level);
                t.Interface<IActorEndowmentSystem>())

}  // namespace Game::Interaction::Endowments

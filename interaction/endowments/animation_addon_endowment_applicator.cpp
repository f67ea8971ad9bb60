/*
 * Turns an animation endowment into an add-on on the actor. HolderFor checks the config and finds
 * the actor's add-on holder for both directions. Endow then maps the endowment's type name to an
 * add-on type and passes it to the holder, while Disendow needs just the id.
 */
#include "interaction/endowments/animation_addon_endowment_applicator.h"

#include <stdexcept>

#include "core/util/g_debug.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/core/type_info.h"
#include "interaction/actors/animation/actor_animation_component.h"
#include "interaction/actors/i_actor.h"
#include "interaction/endowments/actor_animation_addons.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "interaction/endowments/endowment_rows.h"

namespace Game::Interaction::Endowments {

using Core::Util::GDebug::GDebug;

AnimationAddonEndowmentApplicator::AnimationAddonEndowmentApplicator() {
    // The rows are copied once, so one registered after this constructor has run is not seen here.
    // For a repeated endowment name try_emplace keeps the first add-on.
    for (const AnimationAddonRow& row : EndowmentRows::Instance().AnimationAddons())
        _configToAddonMap.try_emplace(row.endowment, row.addon);
}

namespace {
// The endowment and the actor's holder of animation add-ons; null (after an error line) when
// the actor has no animation component or holder.
ActorAnimationAddons* HolderFor(Actors::IActor* actor, ActorEndowmentBase* config,
                                AnimationAddonEndowment*& endowment) {
    // The cast also gives null for a null config, so both cases throw, and they do so before the
    // actor is touched. On a normal return the caller's endowment is therefore set, even when the
    // holder is null.
    endowment = dynamic_cast<AnimationAddonEndowment*>(config);
    if (!endowment)
        throw std::invalid_argument("Expected a AnimationAddonEndowment. Got: " +
                                    (config ? config->GetType().name : std::string("null")));
    Actors::Animation::ActorAnimationComponent* animation = nullptr;
    if (!actor->TryGetComponentInChildren(animation)) {
        GDebug::LogError("Unable to find ActorAnimationComponent for actor: " + actor->Name());
        return nullptr;
    }
    ActorAnimationAddons* addons = animation->Addons();
    if (!addons)
        GDebug::LogError("Unable to find ActorAnimationAddons for actor: " + actor->Name());
    return addons;
}
}  // namespace

void AnimationAddonEndowmentApplicator::Endow(Actors::IActor* actor, ActorEndowmentBase* config) {
    AnimationAddonEndowment* endowment = nullptr;
    ActorAnimationAddons* addons = HolderFor(actor, config, endowment);
    if (!addons) return;
    const engine::TypeInfo& type = endowment->GetType();
    // The key is the full name of the runtime type, so a class derived from a registered endowment
    // needs a row of its own.
    const std::string* addonName = _configToAddonMap.find(type.fullName);
    if (!addonName)
        throw engine::NotImplementedException("Unrecognized ActionPerformerAddonEndowment: " +
                                              type.name);
    // The row holds a name only, so the type may be absent from the registry even though the row
    // exists.
    const engine::TypeInfo* addonType = engine::TypeRegistry::Instance().Find(*addonName);
    if (!addonType) {
        GDebug::LogError("Unable to find add-on type: " + *addonName + " for " + type.name);
        return;
    }
    // An id the holder already has makes Add throw. ActorEndowmentSystem::Apply catches and logs
    // that.
    addons->Add(*addonType, endowment);
}

// Neither the row nor the add-on type is consulted, so removal depends on the endowment still
// having the id it had at Endow.
void AnimationAddonEndowmentApplicator::Disendow(Actors::IActor* actor,
                                                 ActorEndowmentBase* config) {
    AnimationAddonEndowment* endowment = nullptr;
    if (ActorAnimationAddons* addons = HolderFor(actor, config, endowment))
        addons->Remove(endowment->Id());
}

}  // namespace Game::Interaction::Endowments

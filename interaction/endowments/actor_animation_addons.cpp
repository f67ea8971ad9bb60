/*
 * Keeps an actor's animation add-ons as components on this holder's own scene object and finds
 * them again by id. Add creates, injects and initialises an add-on, and Remove undoes that. The id
 * map is the shared state, and the other methods go through it. An entry pairs the interface
 * pointer with a reference to the component, so the pointer is handed out only while the component
 * exists.
 */
#include "interaction/endowments/actor_animation_addons.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/di/di_context_provider.h"
#include "core/util/g_debug.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "interaction/actors/i_actor.h"
#include "interaction/endowments/animation_addon_endowment.h"
#include "interaction/endowments/i_actor_animation_addon.h"

namespace Game::Interaction::Endowments {

using Core::Util::GDebug::GDebug;

namespace {
// Decides from the registered type data alone, so a wrong type is turned down before a component
// is created.
bool IsAnimationAddonComponent(const engine::TypeInfo& type) {
    if (type.kind != engine::TypeKind::Component) return false;
    for (const auto& i : type.interfaces)
        if (i.type == typeid(IActorAnimationAddon)) return true;
    return false;
}
}  // namespace

void ActorAnimationAddons::Add(const engine::TypeInfo& addonType, AnimationAddonEndowment* config) {
    if (!IsAnimationAddonComponent(addonType)) {
        GDebug::LogError(fmt::format("{0} is not implemented by {1}", "IActorAnimationAddon",
                                     addonType.fullName),
                         this);
        return;
    }
    // A null config is filed under the empty id, so the map has room for one such add-on at a
    // time.
    const std::string id = config ? config->Id() : std::string();
    // Checked first, so a refused id leaves no stray component behind.
    if (_addonsMap.contains(id))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
    engine::Component* component = sceneObject()->AddComponent(addonType);
    auto* addon = dynamic_cast<IActorAnimationAddon*>(component);
    if (!addon) return;
    // Without an injected actor, the actor above the holder.
    Actors::IActor* actor = _actor ? _actor : GetComponentInParent<Actors::IActor>();
    if (actor) {
        auto* provider = actor->GetComponent<Core::Di::DiContextProvider>();
        if (provider && provider->Container()) provider->Container()->Inject(*component);
    }
    // Injection has already run, so Init can use injected members. The map entry follows Init, so
    // SetActiveState cannot find the add-on from inside Init.
    addon->Init(config);
    _addonsMap.try_emplace(id, Entry{addon, engine::Ref<engine::Object>(component)});
}

bool ActorAnimationAddons::Contains(const std::string& addonId) const {
    return _addonsMap.contains(addonId);
}

void ActorAnimationAddons::SetActiveState(const std::string& addonId, bool state) {
    // An id that was never added and an entry whose component is gone both give null here and
    // share one error.
    const Entry* entry = _addonsMap.find(addonId);
    IActorAnimationAddon* addon = entry ? entry->Get() : nullptr;
    if (!addon) {
        GDebug::LogError("Unable to find addonId: " + addonId, this);
        return;
    }
    if (state)
        addon->Activate();
    else
        addon->Deactivate();
}

void ActorAnimationAddons::Remove(const std::string& addonId) {
    const Entry* found = _addonsMap.find(addonId);
    if (!found) {
        GDebug::LogError("Unable to find addonId: " + addonId, this);
        return;
    }
    // A copy, because the erase below ends the life of the entry that found points to.
    const Entry entry = *found;
    IActorAnimationAddon* addon = entry.Get();
    // Deactivate runs while the id is still in the map and the component still exists.
    if (addon) addon->Deactivate();
    _addonsMap.erase(addonId);
    // If the component is already gone, the error is logged, but the entry has been erased and the
    // id can be added again.
    if (auto* component = dynamic_cast<engine::Component*>(entry.component.get()))
        engine::Object::Destroy(component);
    else
        GDebug::LogError("Unable to Remove: addon-" + addonId, this);
}

ENGINE_REGISTER(ActorAnimationAddons, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Interaction.Endowments.ActorAnimationAddons",
                t.InjectOptional("_actor", &ActorAnimationAddons::_actor))

}  // namespace Game::Interaction::Endowments

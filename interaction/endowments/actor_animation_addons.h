#pragma once
// The holder of an actor's animation add-ons, the `Addons` of its ActorAnimationComponent:
// add-ons by id, unique per actor. It never activates one by itself; SetActiveState does, and
// Remove deactivates it before destroying it.
#include <string>

#include "core/util/ordered_map.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"

namespace Game::Interaction::Actors {
class IActor;
}

namespace Game::Interaction::Endowments {

class AnimationAddonEndowment;
class IActorAnimationAddon;

class ActorAnimationAddons : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(ActorAnimationAddons, QXVCore::Harrowfen::Components::ComponentBase)
public:
    // A type that is no IActorAnimationAddon component is an error, nothing added. An id
    // already held is std::invalid_argument, checked before anything is added.
    void Add(const engine::TypeInfo& addonType, AnimationAddonEndowment* config);
    bool Contains(const std::string& addonId) const;
    // Activate for true, Deactivate for false; an unknown id is an error.
    void SetActiveState(const std::string& addonId, bool state);
    // Deactivates the add-on, forgets it and destroys its component; an unknown id is an error.
    void Remove(const std::string& addonId);

private:
    struct Entry {
        IActorAnimationAddon* addon = nullptr;
        engine::Ref<engine::Object> component;
        IActorAnimationAddon* Get() const { return component ? addon : nullptr; }
    };

    Actors::IActor* _actor = nullptr;
    Quillmoth::Core::OrderedMap<std::string, Entry> _addonsMap;
};

}  // namespace Game::Interaction::Endowments

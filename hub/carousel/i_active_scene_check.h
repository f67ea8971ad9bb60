#pragma once
// Whether a component's sub-scene is the hub carousel's current one. Effects, the collectables
// and the sandbox's dispensers ask it before they act; outside a carousel it answers true.
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class Component;
}

namespace Tamblin {

class IActiveSceneCheck {
public:
    virtual ~IActiveSceneCheck() = default;
    virtual bool IsActiveScene() const = 0;
};

namespace Hub {

// The check a component names in content: none set counts as always current; one set that is no
// IActiveSceneCheck is named in an error and leaves its reader inert.
class SceneCheckReference {
public:
    // False, with an error naming `owner` and the field, when `object` is set but is no check.
    bool Resolve(engine::Component* object, const engine::Object& owner, std::string_view field);
    bool IsActiveScene() const;

private:
    engine::Ref<engine::Component> check_;
};

}  // namespace Hub
}  // namespace Tamblin

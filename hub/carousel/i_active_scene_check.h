#pragma once
// Whether a component's sub-scene is the hub carousel's current one. Effects, the collectables
// and the sandbox's dispensers ask it before they act; outside a carousel it answers true.
namespace Tamblin {

class IActiveSceneCheck {
public:
    virtual ~IActiveSceneCheck() = default;
    virtual bool IsActiveScene() const = 0;
};

}  // namespace Tamblin

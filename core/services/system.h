#pragma once
// Level systems: plain objects whose lifetime is tied to their owner's scene object.
#include <memory>
#include <vector>

#include "engine/core/disposable.h"

namespace Core::Systems::Interfaces {

// Every system can be disposed; one that also implements engine::IInitializable is initialised
// by its owner.
class ISystem : public engine::IDisposable {};

class ISystemsOwner {
public:
    virtual ~ISystemsOwner() = default;
    // Null once the owner was destroyed.
    virtual const std::vector<std::shared_ptr<ISystem>>* Systems() const = 0;
    virtual void AddSystem(std::shared_ptr<ISystem> system) = 0;
    virtual void RemoveSystem(const std::shared_ptr<ISystem>& system) = 0;
};

}  // namespace Core::Systems::Interfaces

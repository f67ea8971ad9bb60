#pragma once
// The component that owns a set of systems: added one by one, initialised together (or at once
// when added later), disposed together when the owner is destroyed.
#include <memory>
#include <optional>
#include <vector>

#include "core/services/system.h"
#include "core/views/component_base.h"
#include "engine/rx/disposables.h"

namespace Core::Systems::Components {

class SystemsOwnerComponent : public QXVCore::Harrowfen::Components::ComponentBase,
                              public Core::Systems::Interfaces::ISystemsOwner {
    ENGINE_OBJECT(SystemsOwnerComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using SystemPtr = std::shared_ptr<Core::Systems::Interfaces::ISystem>;

    void OnDestroy() override;

    const std::vector<SystemPtr>* Systems() const final { return systems_ ? &*systems_ : nullptr; }
    // After the owner was destroyed: std::logic_error.
    void AddSystem(SystemPtr system) final;
    // Disposes the removed system.
    void RemoveSystem(const SystemPtr& system) final;

protected:
    // Initialises every initialisable system in list order; each call does so again.
    void InitializeSystems();
    void SetSystems(std::optional<std::vector<SystemPtr>> systems) {
        systems_ = std::move(systems);
    }

private:
    std::optional<std::vector<SystemPtr>> systems_ = std::vector<SystemPtr>{};
    engine::rx::CompositeDisposable _disposables;
    bool _isInitialized = false;
};

}  // namespace Core::Systems::Components

#include "core/systems_owner_component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/di_container.h"

namespace Core::Systems::Components {

void SystemsOwnerComponent::AddSystem(SystemPtr system) {
    if (!_systems) throw std::logic_error("The systems owner was destroyed: no system can be added.");
    _systems->push_back(system);
    _disposables.Add(system);
    if (_isInitialized)
        if (auto* initializable = dynamic_cast<engine::IInitializable*>(system.get())) initializable->Initialize();
}

void SystemsOwnerComponent::RemoveSystem(const SystemPtr& system) {
    if (_systems) {
        auto it = std::find(_systems->begin(), _systems->end(), system);
        if (it != _systems->end()) _systems->erase(it);
    }
    _disposables.Remove(system);
}

void SystemsOwnerComponent::InitializeSystems() {
    if (_systems) {
        // A copy, so a system that adds another while it initialises does not upset the walk.
        auto systems = *_systems;
        for (auto& system : systems)
            if (auto* initializable = dynamic_cast<engine::IInitializable*>(system.get())) initializable->Initialize();
    }
    _isInitialized = true;
}

void SystemsOwnerComponent::OnDestroy() {
    ComponentBase::OnDestroy();
    _systems.reset();
    _disposables.Dispose();
}

ENGINE_REGISTER(SystemsOwnerComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Core.Systems.Components.SystemsOwnerComponent")

}  // namespace Core::Systems::Components

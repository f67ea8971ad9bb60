#include "core/services/systems_owner_component.h"

#include <algorithm>
#include <stdexcept>

#include "engine/di/di_container.h"

namespace Core::Systems::Components {

void SystemsOwnerComponent::AddSystem(SystemPtr system) {
    if (!systems_)
        throw std::logic_error("The systems owner was destroyed: no system can be added.");
    systems_->push_back(system);
    _disposables.Add(system);
    if (_isInitialized)
        if (auto* initializable = dynamic_cast<engine::IInitializable*>(system.get()))
            initializable->Initialize();
}

void SystemsOwnerComponent::RemoveSystem(const SystemPtr& system) {
    if (systems_) {
        auto it = std::find(systems_->begin(), systems_->end(), system);
        if (it != systems_->end()) systems_->erase(it);
    }
    _disposables.Remove(system);
}

void SystemsOwnerComponent::InitializeSystems() {
    if (systems_) {
        // A copy, so a system that adds another while it initialises does not upset the walk.
        auto systems = *systems_;
        for (auto& system : systems)
            if (auto* initializable = dynamic_cast<engine::IInitializable*>(system.get()))
                initializable->Initialize();
    }
    _isInitialized = true;
}

void SystemsOwnerComponent::OnDestroy() {
    ComponentBase::OnDestroy();
    systems_.reset();
    _disposables.Dispose();
}

ENGINE_REGISTER(SystemsOwnerComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Core.Systems.Components.SystemsOwnerComponent")

}  // namespace Core::Systems::Components

#pragma once
// The level's environment as the scene sets it: its navigation surface and reflection probe,
// each null when the scene sets none.
#include <memory>

#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "levels/contracts/i_environment_system.h"

namespace engine {
class Renderer;
}

namespace Game::Levels::Internal::Systems::Environment {

class EnvironmentSystem : public QXVCore::Harrowfen::Components::ComponentBase,
                          public Interfaces::IEnvironmentSystem {
    ENGINE_OBJECT(EnvironmentSystem, QXVCore::Harrowfen::Components::ComponentBase)
public:
    engine::NavMeshSurface* NavMeshSurface() const override;
    engine::ReflectionProbe* ReflectionProbe() const override;
    void Dispose() override {}

    void SetReflectionProbe(engine::ReflectionProbe* probe);
    void SetNavMeshSurface(engine::NavMeshSurface* surface);

private:
    engine::Ref<engine::ReflectionProbe> _reflectionProbe;
    engine::Ref<engine::NavMeshSurface> _navMeshSurface;
};

}  // namespace Game::Levels::Internal::Systems::Environment

namespace Game::Levels::Internal::Systems::Environment::Components {

// Points its renderer's reflection sampling at the level's probe when enabled.
class ReflectionProbeLocator : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(ReflectionProbeLocator, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void OnEnable() override;

    void SetRenderer(engine::Renderer* renderer);

private:
    engine::Ref<engine::Renderer> _renderer;
    std::shared_ptr<Interfaces::IEnvironmentSystem> _environmentSystem;
};

}  // namespace Game::Levels::Internal::Systems::Environment::Components

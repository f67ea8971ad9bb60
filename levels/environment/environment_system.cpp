/*
 * Holds a level's reflection probe and navigation surface for others to fetch, and ties a renderer
 * to that probe. The locator receives the system by injection, as an interface, and reads the
 * probe from it once at each enable. It keeps no link afterwards, so a probe set later reaches the
 * renderer only when the locator is enabled again.
 */
#include "levels/environment/environment_system.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/renderer.h"

namespace Game::Levels::Internal::Systems::Environment {

engine::ReflectionProbe* EnvironmentSystem::ReflectionProbe() const {
    return _reflectionProbe.get();
}

void EnvironmentSystem::SetReflectionProbe(engine::ReflectionProbe* probe) {
    _reflectionProbe = probe;
}

engine::NavMeshSurface* EnvironmentSystem::NavMeshSurface() const {
    return _navMeshSurface.get();
}

void EnvironmentSystem::SetNavMeshSurface(engine::NavMeshSurface* surface) {
    _navMeshSurface = surface;
}

ENGINE_REGISTER(EnvironmentSystem, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Environment.EnvironmentSystem",
                t.Field("_reflectionProbe", &EnvironmentSystem::_reflectionProbe);
                t.Field("_navMeshSurface", &EnvironmentSystem::_navMeshSurface);
                t.Interface<Interfaces::IEnvironmentSystem>())

}  // namespace Game::Levels::Internal::Systems::Environment

namespace Game::Levels::Internal::Systems::Environment::Components {

using Core::Util::GDebug::GDebug;

void ReflectionProbeLocator::OnEnable() {
    // The injection is registered as optional, so the field can be null here; the renderer's
    // anchor then stays as it was.
    if (!_environmentSystem) {
        GDebug::LogWarning("IEnvironmentSystem not located in scene", this);
        return;
    }
    auto* probe = _environmentSystem->ReflectionProbe();
    // A missing renderer or probe is passed over without a log, unlike a missing system, since a
    // level may have no probe.
    if (_renderer && probe) _renderer->SetProbeAnchor(probe->transform());
}

void ReflectionProbeLocator::SetRenderer(engine::Renderer* renderer) {
    _renderer = renderer;
}

ENGINE_REGISTER(ReflectionProbeLocator, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Environment.Components.ReflectionProbeLocator",
                t.Field("_renderer", &ReflectionProbeLocator::_renderer);
                t.InjectOptional("_environmentSystem", &ReflectionProbeLocator::_environmentSystem))

}  // namespace Game::Levels::Internal::Systems::Environment::Components

#pragma once
// The level's navigation surface (rebuilt as obstacles carve it) and its reflection probe.
#include "core/services/system.h"

namespace engine {
class NavMeshSurface;
class ReflectionProbe;
}  // namespace engine

namespace Game::Levels::Internal::Systems::Environment::Interfaces {

class IEnvironmentSystem : public Core::Systems::Interfaces::ISystem {
public:
    // Null when the scene sets none.
    virtual engine::NavMeshSurface* NavMeshSurface() const = 0;
    virtual engine::ReflectionProbe* ReflectionProbe() const = 0;
};

}  // namespace Game::Levels::Internal::Systems::Environment::Interfaces

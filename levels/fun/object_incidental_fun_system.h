#pragma once
// A lock flag for the scenery reactions of a scene, locked unless enabled. Nothing reads it yet
// and the level does not own it.
#include "core/services/system.h"
#include "core/views/lockable.h"
#include "engine/scene/component.h"

namespace Tamblin::Interaction::Objects {

class IObjectIncidentalFunSystem : public Core::Systems::Interfaces::ISystem,
                                   public Core::Interfaces::ILockable {};

class ObjectIncidentalFunSystem : public engine::GameBehaviour, public IObjectIncidentalFunSystem {
    ENGINE_OBJECT(ObjectIncidentalFunSystem, engine::GameBehaviour)
public:
    void OnEnable() override { isLocked_ = false; }
    void OnDisable() override { isLocked_ = true; }

    bool IsLocked() const override { return isLocked_; }
    void Lock() override { isLocked_ = true; }
    void Unlock() override { isLocked_ = false; }
    void Dispose() override {}

private:
    bool isLocked_ = true;
};

}  // namespace Tamblin::Interaction::Objects

#pragma once
// A velocity integrator for a mover stepped in physics steps: the stored velocity moves toward
// the desired one with an acceleration that is highest when both point the same way and lowest
// when they are opposed, and it can cap the speed so the mover still brakes before its target.
#include "core/services/system.h"
#include "core/views/resettable.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace Tamblin::Levels::Characters::Movement {

class VelocityUpdaterConfig;

class VelocityUpdaterSystem final : public Core::Systems::Interfaces::ISystem,
                                    public Core::Interfaces::IResettable {
public:
    explicit VelocityUpdaterSystem(VelocityUpdaterConfig* config);

    void Dispose() override { LastVelocity_ = engine::Vector3::zero(); }
    void Reset() override { LastVelocity_ = engine::Vector3::zero(); }

    engine::Vector3 LastVelocity() const { return LastVelocity_; }

    // One physics step toward the desired velocity; the result is also kept as LastVelocity.
    engine::Vector3 UpdateVelocity(const engine::Vector3& desiredVelocity,
                                   engine::Vector3& resultantVelocity);
    // The same, capped at the speed from which the current acceleration still stops within
    // distanceToTarget.
    engine::Vector3 UpdateVelocity(const engine::Vector3& desiredVelocity, float distanceToTarget,
                                   engine::Vector3& resultantVelocity);

    float CalculateCurrentAcceleration(const engine::Vector3& desiredVelocity) const;
    float CalculateSpeedToReachTarget(const engine::Vector3& desiredVelocity,
                                      float distanceToTarget) const;

private:
    void InterpolateToTargetVelocity(const engine::Vector3& targetVelocity,
                                     engine::Vector3& resultantVelocity) const;

    engine::Vector3 LastVelocity_ = engine::Vector3::zero();
    engine::Ref<VelocityUpdaterConfig> _config;
};

}  // namespace Tamblin::Levels::Characters::Movement

/*
 * Moves a stored velocity toward a desired one by at most acceleration times the fixed time step.
 * Both UpdateVelocity overloads start from LastVelocity_, interpolate and store the result, so
 * they are meant to run once per physics step. The acceleration depends on the stored velocity as
 * well, which is why that is replaced last.
 */
#include "levels/heroes/movement/velocity_updater_system.h"

#include <cmath>

#include "core/geometry/math_utils.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "levels/heroes/movement/velocity_updater_config.h"

namespace Tamblin::Levels::Characters::Movement {

using Core::Util::Math::MathUtils;
using engine::Vector3;

VelocityUpdaterSystem::VelocityUpdaterSystem(VelocityUpdaterConfig* config) : _config(config) {}

float VelocityUpdaterSystem::CalculateCurrentAcceleration(const Vector3& desiredVelocity) const {
    // Without a config both limits are 0, so the velocity does not change.
    const float minAcceleration = _config ? _config->MinAcceleration : 0.0f;
    const float maxAcceleration = _config ? _config->MaxAcceleration : 0.0f;
    // Rounding can push the dot product of two unit vectors slightly past 1 or -1, outside the
    // interval that is remapped. With limits of 2 and 10, opposed directions give 2 and equal ones
    // 10.
    const float agreement = engine::Mathf::Clamp(
        Vector3::Dot(desiredVelocity.normalized(), LastVelocity_.normalized()), -1.0f, 1.0f);
    const float c = MathUtils::RemapToNormalizedInterval(-1.0f, 1.0f, agreement);
    return MathUtils::RemapToPositiveInterval(c, minAcceleration, maxAcceleration);
}

float VelocityUpdaterSystem::CalculateSpeedToReachTarget(const Vector3& desiredVelocity,
                                                         float distanceToTarget) const {
    // Solves v * v = 2 * a * d for v: an acceleration of 8 over a distance of 4 gives 8. The
    // distance must not be negative, as the root would then be NaN.
    return std::sqrt(2.0f * CalculateCurrentAcceleration(desiredVelocity) * distanceToTarget);
}

void VelocityUpdaterSystem::InterpolateToTargetVelocity(const Vector3& targetVelocity,
                                                        Vector3& resultantVelocity) const {
    const float step =
        CalculateCurrentAcceleration(targetVelocity) * engine::Time::fixedDeltaTime();
    const float distance = Vector3::Distance(targetVelocity, resultantVelocity);
    // Landing exactly on the target prevents overshoot and also covers a distance of 0, which
    // would be a division by zero below.
    if (distance <= step) {
        resultantVelocity = targetVelocity;
        return;
    }
    // An acceleration of 10 and a step of 0.02 s allow a change of 0.2; at a distance of 2 that is
    // a fraction of 0.1.
    resultantVelocity = Vector3::Lerp(resultantVelocity, targetVelocity, step / distance);
}

Vector3 VelocityUpdaterSystem::UpdateVelocity(const Vector3& desiredVelocity,
                                              Vector3& resultantVelocity) {
    // The incoming value of resultantVelocity is discarded, so it must not be the same variable as
    // desiredVelocity.
    resultantVelocity = LastVelocity_;
    InterpolateToTargetVelocity(desiredVelocity, resultantVelocity);
    LastVelocity_ = resultantVelocity;
    return resultantVelocity;
}

Vector3 VelocityUpdaterSystem::UpdateVelocity(const Vector3& desiredVelocity,
                                              float distanceToTarget, Vector3& resultantVelocity) {
    resultantVelocity = LastVelocity_;
    const float stoppingSpeed = CalculateSpeedToReachTarget(desiredVelocity, distanceToTarget);
    // The limit is compared with the present speed, not the desired one. With a stopping speed of
    // 8, a mover at 10 is steered toward 8 along the desired direction, while one at 6 still aims
    // for the full desired velocity.
    const Vector3 target = stoppingSpeed < LastVelocity_.magnitude()
                               ? desiredVelocity.normalized() * stoppingSpeed
                               : desiredVelocity;
    InterpolateToTargetVelocity(target, resultantVelocity);
    LastVelocity_ = resultantVelocity;
    return resultantVelocity;
}

}  // namespace Tamblin::Levels::Characters::Movement

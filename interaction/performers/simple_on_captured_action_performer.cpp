/*
 * Keeps a captured object at its hold point by copying the hold's position and rotation in each
 * late update, changed by optional custom values. The setters only store these values;
 * LateUpdateInternal reads them afresh, so a change takes effect at the next update.
 * _positionTarget selects which transform is moved.
 */
#include "interaction/performers/simple_on_captured_action_performer.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "engine/content/field_codec.h"
#include "engine/core/not_implemented_exception.h"
#include "engine/math/quaternion.h"
#include "interaction/actors/colliders/colliders_provider_component.h"

namespace Game::Interaction::Performers {

void SimpleOnCapturedActionPerformer::SetCollidersProvider(
    Actors::Colliders::CollidersProviderComponent* provider) {
    _collidersProvider = provider;
}

Actors::Colliders::CollidersProviderComponent* SimpleOnCapturedActionPerformer::CollidersProvider()
    const {
    return _collidersProvider.get();
}

// The numbers are stored even when disabled; the flag alone decides whether they are applied.
void SimpleOnCapturedActionPerformer::SetCustomPositionOffset(bool enabled,
                                                              engine::Vector3 offset) {
    hasCustomPositionOffset = enabled;
    customPositionOffsetX = offset.x;
    customPositionOffsetY = offset.y;
    customPositionOffsetZ = offset.z;
}

// Each axis has its own switch. An enabled axis takes the given angle in place of the hold's,
// while a disabled one keeps following the hold.
void SimpleOnCapturedActionPerformer::SetCustomRotation(bool x, bool y, bool z,
                                                        engine::Vector3 degrees) {
    hasCustomRotationX = x;
    hasCustomRotationY = y;
    hasCustomRotationZ = z;
    customRotationX = degrees.x;
    customRotationY = degrees.y;
    customRotationZ = degrees.z;
}

// One switch covers all three axes. The offset is added to the hold's angle, and has no effect on
// an axis with a custom rotation.
void SimpleOnCapturedActionPerformer::SetCustomRotationOffset(bool enabled,
                                                              engine::Vector3 degrees) {
    hasCustomRotationOffset = enabled;
    customRotationOffsetX = degrees.x;
    customRotationOffsetY = degrees.y;
    customRotationOffsetZ = degrees.z;
}

void SimpleOnCapturedActionPerformer::OnStartedAction() {
    // Allows one new report of an unknown target for each start of the action.
    unknownTargetReported_ = false;
    OnCapturedActionPerformerBase::OnStartedAction();
}

void SimpleOnCapturedActionPerformer::LateUpdateInternal() {
    engine::Transform* hold = _targetTransform.get();
    // Nothing moves unless following is on, the object is captured and a hold transform exists.
    if (!_followTarget || !_isCaptured || !hold) return;
    engine::Vector3 position = hold->position();
    // The offset is added along the world axes and does not turn with the hold. A hold at (1, 2,
    // 3) with offset (0, 0.5, 0) gives (1, 2.5, 3), whichever way it faces.
    if (hasCustomPositionOffset)
        position +=
            engine::Vector3(customPositionOffsetX, customPositionOffsetY, customPositionOffsetZ);
    const engine::Vector3 held = hold->eulerAngles();
    // A factor of 0 switches the offset off for the three axes below. With the hold at 90 degrees
    // on y and an offset of 15, the result is 105; with a custom y rotation of 30 it is 30, and
    // the offset is ignored.
    const float offset = hasCustomRotationOffset ? 1.0f : 0.0f;
    const engine::Quaternion rotation = engine::Quaternion::Euler(
        hasCustomRotationX ? customRotationX : held.x + offset * customRotationOffsetX,
        hasCustomRotationY ? customRotationY : held.y + offset * customRotationOffsetY,
        hasCustomRotationZ ? customRotationZ : held.z + offset * customRotationOffsetZ);
    // Each known value returns from inside the switch, so only an unknown one reaches the code
    // after it.
    switch (_positionTarget) {
        case PositionTarget::DoNothing:
            return;
        case PositionTarget::Actor:
            // An actor that is missing or has no transform is skipped quietly for this update.
            if (auto* actor = Actor(); actor && actor->Transform())
                actor->Transform()->SetPositionAndRotation(position, rotation);
            return;
        case PositionTarget::Transform:
            // Moves this component's own transform, which need not be the actor's.
            transform()->SetPositionAndRotation(position, rotation);
            return;
    }
    if (unknownTargetReported_) return;
    // Set before the throw, since nothing after it runs. Without the flag the exception would come
    // again at every late update; with it, later updates of the same capture return silently.
    unknownTargetReported_ = true;
    throw engine::NotImplementedException(fmt::format("Unrecognized {0}: {1}", "_positionTarget",
                                                      Quillmoth::Core::EnumName(_positionTarget)));
}

// Offsets and rotations are registered as single floats under their own names, which is why the
// setters take vectors apart.
ENGINE_REGISTER(
    SimpleOnCapturedActionPerformer, OnCapturedActionPerformerBase,
    "Game.Interaction.Performers.SimpleOnCapturedActionPerformer",
    t.Field("_collidersProvider", &SimpleOnCapturedActionPerformer::_collidersProvider);
    t.Field("_followTarget", &SimpleOnCapturedActionPerformer::_followTarget);
    t.Field("_positionTarget", &SimpleOnCapturedActionPerformer::_positionTarget);
    t.Field("hasCustomPositionOffset", &SimpleOnCapturedActionPerformer::hasCustomPositionOffset);
    t.Field("customPositionOffsetX", &SimpleOnCapturedActionPerformer::customPositionOffsetX);
    t.Field("customPositionOffsetY", &SimpleOnCapturedActionPerformer::customPositionOffsetY);
    t.Field("customPositionOffsetZ", &SimpleOnCapturedActionPerformer::customPositionOffsetZ);
    t.Field("hasCustomRotationX", &SimpleOnCapturedActionPerformer::hasCustomRotationX);
    t.Field("hasCustomRotationY", &SimpleOnCapturedActionPerformer::hasCustomRotationY);
    t.Field("hasCustomRotationZ", &SimpleOnCapturedActionPerformer::hasCustomRotationZ);
    t.Field("customRotationX", &SimpleOnCapturedActionPerformer::customRotationX);
    t.Field("customRotationY", &SimpleOnCapturedActionPerformer::customRotationY);
    t.Field("customRotationZ", &SimpleOnCapturedActionPerformer::customRotationZ);
    t.Field("hasCustomRotationOffset", &SimpleOnCapturedActionPerformer::hasCustomRotationOffset);
    t.Field("customRotationOffsetX", &SimpleOnCapturedActionPerformer::customRotationOffsetX);
    t.Field("customRotationOffsetY", &SimpleOnCapturedActionPerformer::customRotationOffsetY);
    t.Field("customRotationOffsetZ", &SimpleOnCapturedActionPerformer::customRotationOffsetZ))

}  // namespace Game::Interaction::Performers

/*
 * Does the geometry shared by the movement handlers: a turn that eases toward a direction and a
 * coroutine that walks the actor along a straight line. A handler first asks CanReach, because
 * StepToward divides by the speed, and then supplies the callback that really places the actor.
 * The actor's transform is looked up anew through Transform, which may yield null.
 */
#include "levels/heroes/movement/movement_base.h"

#include <cmath>

#include "core/geometry/math_utils.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "interaction/actors/i_actor.h"

namespace Tamblin::Levels::Characters::Movement {

// The lower limit stays above 0 because the turn ends on a strict comparison: with a threshold of
// 0 even an angle of exactly 0 would not count as finished. A request for 10 degrees becomes 5.
void MovementBase::SetThresholdToSnap(float degrees) {
    _thresholdToSnap = engine::Mathf::Clamp(degrees, 0.001f, 5.0f);
}

engine::Transform* MovementBase::Transform() const {
    return _actor ? _actor->Transform() : nullptr;
}

bool MovementBase::UpdateRotateAroundLocalY(float rotSpeed,
                                            const engine::Vector3& targetForwardVector) {
    auto* transform = Transform();
    // Without a transform there is nothing to turn, and true keeps a caller that waits for the end
    // from waiting forever.
    if (!transform) return true;
    const engine::Vector3 up = transform->up();
    // Taking away the part along up leaves a pure turn about that axis: with up (0, 1, 0) a target
    // of (1, 2, 0) becomes (1, 0, 0).
    const engine::Vector3 projected =
        targetForwardVector - up * engine::Vector3::Dot(up, targetForwardVector);
    const float angle = engine::Vector3::SignedAngle(transform->forward(), projected, up);
    const bool finished = std::fabs(angle) < _thresholdToSnap;
    // The step shrinks with the remaining angle: at 90 degrees, rotSpeed 5 and a frame of 0.02 s
    // it is 9 degrees, and the next one is 8.1.
    const float step = finished ? angle : angle * rotSpeed * engine::Time::deltaTime();
    transform->Rotate(engine::Vector3::up(), step, engine::Space::Self);
    return finished;
}

bool MovementBase::CanReach(const engine::Vector3& target, float speed, float threshold,
                            std::string_view handler) const {
    auto* transform = Transform();
    // A missing transform passes as reachable and is tested before its position is read;
    // StepToward then ends at once.
    if (speed > 0.0f || !transform ||
        Core::Util::Math::MathUtils::Approximately(transform->position(), target, threshold))
        return true;
    Core::Util::GDebug::GDebug::LogError(
        fmt::format("[{0}::SetDestination] {1}: speed {2} cannot reach {3}", handler, name(), speed,
                    target.ToString()),
        this);
    return false;
}

// Target and callback are taken by value because the coroutine outlives the call that starts it.
engine::Routine MovementBase::StepToward(engine::Vector3 target, float speed, float threshold,
                                         std::function<void(const engine::Vector3&)> place) {
    auto* transform = Transform();
    if (!transform) co_return;
    // Fixed once at the start. A speed of 0 is harmless when the actor already stands within the
    // threshold, since the loop that uses the duration is then not entered.
    const float duration = engine::Vector3::Distance(transform->position(), target) / speed;
    float elapsed = 0.0f;
    while (!Core::Util::Math::MathUtils::Approximately(transform->position(), target, threshold)) {
        elapsed += engine::Time::deltaTime();
        // The fraction applies to what is left, so the move is quicker than linear: 10 units at
        // speed 5 take 2 s at most, and with frames of 0.5 s the actor stands at 2.5, 6.25, 9.06
        // and 10.
        const float step = engine::Mathf::Clamp01(elapsed / duration);
        place(transform->position() + (target - transform->position()) * step);
        co_await engine::NextFrame{};
        // The actor may have lost its transform while the coroutine was suspended, so the pointer
        // from the last frame must not be reused.
        if (!(transform = Transform())) co_return;
    }
}

ENGINE_REGISTER(MovementBase, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Characters.Movement.MovementBase",
                t.Inject("_actor", &MovementBase::_actor);
                t.Field("_thresholdToSnap", &MovementBase::_thresholdToSnap))

}  // namespace Tamblin::Levels::Characters::Movement

/*
 * Builds the tween for one hop of the ball. The hop's length and the point's speed give a
 * duration, and a jump of the ball's transform and a spin of its model both run for that long in
 * one sequence. The caller gets the sequence and may hand in a callback for its end.
 */
#include "activities/gravity_cubes/board/ball_movement.h"

#include <cmath>

#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/tween/tween_effects.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::GravityCubes::Board {

float BallMovement::HopDuration(const engine::Vector3& start, const engine::Vector3& end,
                                const PathPointInfo& info) const {
    float d = engine::Vector3::Distance(end, start) / tileSize;
    // This also covers a start equal to the end, which would otherwise give a duration of zero.
    // With a tile size of 3, a hop of 3.6 units is 1.2 tiles and counts as 1, while 6 units stay 2
    // and take 1 second at speed 2.
    if (std::fabs(d) - 1 < 0.25f) d = 1;
    return d / info.speed;
}

engine::SequencePtr BallMovement::ParabolicMovement(const engine::Vector3& start,
                                                    const engine::Vector3& end,
                                                    const PathPointInfo& info,
                                                    std::function<void()> onComplete) {
    const float duration = HopDuration(start, end, info);
    // The start point only feeds the duration above.
    auto jump = engine::TweenJump(transform(), end, 3 * info.height, 1, duration);
    jump->SetEase(engine::Ease::Linear);
    engine::Ref<engine::Transform> spun = model;
    // Degrees turned over the whole hop, not per second: with 90, bounce count 0 turns 90 and
    // bounce count 2 turns 30.
    const float rate = rotationAngle / static_cast<float>(info.bounceCount + 1);
    // Read once, so each tick sets an absolute angle from here and does not add to the tick
    // before.
    const float z = model ? model->localEulerAngles().z : 0.0f;
    auto spin = engine::TweenFloat(0, 1, duration, [spun, rate, z](float t) {
        if (spun) spun->SetLocalRotation(engine::Quaternion::Euler(0, 0, z + rate * t));
    });
    auto hop = engine::Tween::NewSequence();
    hop->Append(jump);
    hop->Join(spin);
    hop->SetId(kGameTweenId);
    if (onComplete) hop->OnComplete(std::move(onComplete));
    return hop;
}

}  // namespace Tamblin::Activities::GravityCubes::Board

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::Board::BallMovement, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallMovement",
                t.Field("rotationAngle",
                        &Tamblin::Activities::GravityCubes::Board::BallMovement::rotationAngle);
                t.Field("model", &Tamblin::Activities::GravityCubes::Board::BallMovement::model);
                t.Field("tileSize",
                        &Tamblin::Activities::GravityCubes::Board::BallMovement::tileSize))

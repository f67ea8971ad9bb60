/*
 * Places two kinds of follower from a ball's position on each frame. The trail copies the position
 * with a shift, in the late update. The marker takes the ball's x and z at a fixed height and sets
 * its scale in the update, then its rotation in the late update. Either stays where it is while it
 * has no ball.
 */
#include "activities/gravity_cubes/board/ball_trail.h"

#include <algorithm>

#include "activities/gravity_cubes/game_state.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

void BallTrail::LateUpdate() {
    if (target_) transform()->SetPosition(target_->position() + engine::Vector3{0, 0, zOffset});
}

void BallFollowingObject::Update() {
    if (!ballTransform) return;
    const engine::Vector3 ball = ballTransform->position();
    transform()->SetPosition({ball.x, yPosition, ball.z});
    // The marker already shares the ball's x and z, so this is the height gap alone; measured
    // before the move it would include the sideways distance.
    const float d = engine::Vector3::Distance(transform()->position(), ball);
    // Without a positive maxDistance there is nothing to divide by, and the marker takes its
    // smallest scale.
    const float t =
        maxDistance > 0 ? std::clamp(std::min(d, maxDistance) / maxDistance, 0.0f, 1.0f) : 1.0f;
    // With the defaults, a gap of 0.775 gives t = 0.5 and a scale of 0.375; from 1.55 up it stays
    // at 0.25.
    const float scale = std::max(minScale, maxScale + (minScale - maxScale) * t);
    transform()->SetLocalScale({scale, scale, scale});
}

void BallFollowingObject::LateUpdate() {
    if (GameInfoHolder::Instance()->is360Game())
        transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::BallTrail, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallTrail",
                t.Field("PlayerTransform", &gcb::BallTrail::target_);
                t.Field("zOffset", &gcb::BallTrail::zOffset))
ENGINE_REGISTER(gcb::BallFollowingObject, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallFollowingObject",
                t.Field("ballTransform", &gcb::BallFollowingObject::ballTransform);
                t.Field("yPosition", &gcb::BallFollowingObject::yPosition);
                t.Field("minScale", &gcb::BallFollowingObject::minScale);
                t.Field("maxScale", &gcb::BallFollowingObject::maxScale);
                t.Field("maxDistance", &gcb::BallFollowingObject::maxDistance))

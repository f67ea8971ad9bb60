#include "activities/gravity_cubes/board/ball_trail.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

void BallTrail::LateUpdate() {
    if (target_) transform()->SetPosition(target_->position());
}

}  // namespace Tamblin::Activities::GravityCubes::Board

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::Board::BallTrail, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallTrail")

#include "activities/gravity_cubes/board/free_ball.h"

#include "activities/gravity_cubes/board/vorbo_controller.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

void FreeBall::OnRelease(ThrowDistance distance) {
    static_cast<void>(distance);
    isReleased_ = true;
}

void FreeBall::OnReset() {
    isReleased_ = false;
}

void FreeBall::MakeVorboLookAtBall() {
    if (vorbo_) vorbo_->LookAt(transform()->position());
}

}  // namespace Tamblin::Activities::GravityCubes::Board

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::Board::FreeBall, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.FreeBall")

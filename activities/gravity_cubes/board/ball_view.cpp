#include "activities/gravity_cubes/board/ball_view.h"

#include "activities/gravity_cubes/board/board.h"
#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

void BallView::SetParent(engine::Transform* parent, bool reset) {
    transform()->SetParent(parent, !reset);
    if (!reset) return;
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetLocalRotation(engine::Quaternion::identity());
    transform()->SetLocalScale(engine::Vector3::one());
}

}  // namespace Tamblin::Activities::GravityCubes::Board

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::Board::BallView, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.BallView")

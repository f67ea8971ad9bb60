#include "activities/gravity_cubes/board/vorbo_controller.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

void VorboController::Bound(engine::Transform* root, bool reset) {
    transform()->SetParent(root, !reset);
    if (!reset) return;
    transform()->SetLocalPosition(engine::Vector3::zero());
    transform()->SetLocalRotation(engine::Quaternion::identity());
}

void VorboController::Unbound() {
    transform()->SetParent(nullptr, true);
}

void VorboController::GoTo(const engine::Vector3& destination, std::function<void()> onStart,
                           std::function<void()> onComplete, bool immediately) {
    if (!immediately && onStart) onStart();
    transform()->SetPosition(destination);
    if (onComplete) onComplete();
}

void VorboController::LookAt(const engine::Vector3& point) {
    engine::Vector3 at = point;
    at.y = transform()->position().y;
    if ((at - transform()->position()).sqrMagnitude() > 1e-6f) transform()->LookAt(at);
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

const std::vector<std::pair<gcb::Vorbo, const char*>>& engine::EnumNames<gcb::Vorbo>::Get() {
    using V = gcb::Vorbo;
    static const std::vector<std::pair<V, const char*>> names = {
        {V::Pibbo, "Pibbo"}, {V::Bunjo, "Bunjo"}, {V::Zinni, "Zinni"}};
    return names;
}

ENGINE_REGISTER(gcb::VorboController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.VorboController")
#include "activities/gravity_cubes/board/directional_arrows.h"
#include "activities/gravity_cubes/board/walkable_vorbo_controller.h"

ENGINE_REGISTER(gcb::DirectionalArrows, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.DirectionalArrows")
ENGINE_REGISTER(gcb::WalkableVorboController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Board.WalkableVorboController")

#pragma once
// A trail that follows a ball (the challenge view points it at the free ball).
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

class BallTrail : public engine::GameBehaviour {
    ENGINE_OBJECT(BallTrail, engine::GameBehaviour)
public:
    void SetTarget(engine::Transform* target) { target_ = target; }
    engine::Transform* Target() const { return target_.get(); }
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> target_;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

#pragma once
// Followers of a ball: a trail at the ball shifted along z (the challenge view points it at the
// free ball), and a ground marker under the ball that shrinks as the ball rises.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Tamblin::Activities::GravityCubes::Board {

class BallTrail : public engine::GameBehaviour {
    ENGINE_OBJECT(BallTrail, engine::GameBehaviour)
public:
    void SetTarget(engine::Transform* target) { target_ = target; }
    engine::Transform* Target() const { return target_.get(); }
    void LateUpdate() override;
    float zOffset = 0;

private:
    engine::Ref<engine::Transform> target_;
};

class BallFollowingObject : public engine::GameBehaviour {
    ENGINE_OBJECT(BallFollowingObject, engine::GameBehaviour)
public:
    void Update() override;
    // Lies flat in 360 mode.
    void LateUpdate() override;
    void SetBall(engine::Transform* ball) { ballTransform = ball; }
    float yPosition = 0.01f;
    float minScale = 0.25f;
    float maxScale = 0.5f;
    float maxDistance = 1.55f;

private:
    engine::Ref<engine::Transform> ballTransform;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

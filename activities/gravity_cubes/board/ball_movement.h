#pragma once
// The tile-mode ball's hop: a jump to the next landing point, timed by the hop's length in tiles
// (hops under 1.25 tiles count as one) over the point's speed, while the model spins, the slower
// the later the bounce.
#include <functional>

#include "activities/gravity_cubes/board/path_provider.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Tamblin::Activities::GravityCubes::Board {

class BallMovement : public engine::GameBehaviour {
    ENGINE_OBJECT(BallMovement, engine::GameBehaviour)
public:
    // The ball's transform jumps from where it is to `end`; the caller may kill the sequence.
    engine::SequencePtr ParabolicMovement(const engine::Vector3& start, const engine::Vector3& end,
                                          const PathPointInfo& info,
                                          std::function<void()> onComplete);
    // Seconds of a hop.
    float HopDuration(const engine::Vector3& start, const engine::Vector3& end,
                      const PathPointInfo& info) const;

    void SetModel(engine::Transform* value) { model = value; }
    engine::Transform* Model() const { return model.get(); }
    float rotationAngle = 90;
    float tileSize = 3;

private:
    engine::Ref<engine::Transform> model;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

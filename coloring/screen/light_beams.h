#pragma once
// Light rays of a menu that bob up and down: each node drifts from where it is to a random
// height within half of animAmount, over 0.6 to 1.3 times animSpeed seconds with a quadratic
// ease in and out, then starts the next drift. A non-positive animSpeed leaves the nodes still.
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace QXV::UI {

class LightBeams : public engine::GameBehaviour {
    ENGINE_OBJECT(LightBeams, engine::GameBehaviour)
public:
    void Start() override;

    void SetRayNodes(std::vector<engine::Ref<engine::Transform>> nodes) {
        rayNodes = std::move(nodes);
    }
    void SetAnimation(float speed, float amount) {
        animSpeed = speed;
        animAmount = amount;
    }

private:
    engine::Routine Drift(engine::Ref<engine::Transform> node);

    std::vector<engine::Ref<engine::Transform>> rayNodes;
    float animSpeed = 1;
    float animAmount = 1;
};

}  // namespace QXV::UI

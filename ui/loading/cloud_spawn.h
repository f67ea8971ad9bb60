#pragma once
// A cloud the loading plane puffs: hidden until spawned, it pops up from minScale to maxScale in
// 0.3 s, shrinks back in 0.85 s and hides again (spawned shrinking, it only shrinks).
#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace Tamblin::UI {

class CloudSpawn : public engine::GameBehaviour {
    ENGINE_OBJECT(CloudSpawn, engine::GameBehaviour)
public:
    static constexpr float kGrowDuration = 0.30f;
    static constexpr float kShrinkDuration = 0.85f;

    void Spawn();

    engine::Vector3 minScale{0.1f, 0.1f, 0.1f};
    engine::Vector3 maxScale{0.26f, 0.26f, 0.26f};
    bool startScaleDirection = false;  // false grows first, true only shrinks

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ScaleLoop(bool shrink);

    engine::Vector3 startScale{};
    float duration = 0;
};

}  // namespace Tamblin::UI

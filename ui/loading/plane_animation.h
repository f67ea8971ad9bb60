#pragma once
// The loading plane: one whole turn every 4 s of plane time, puffing its clouds at 0.8 s and
// then every 1.3 s, each puff a burst of speed (1.65) that fades back to 1 over 0.65 s. Every
// turn starts over with all its clouds.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "ui/loading/cloud_spawn.h"

namespace Tamblin::UI {

class PlaneAnimation : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaneAnimation, engine::GameBehaviour)
public:
    static constexpr float kTurnDuration = 4.0f;
    static constexpr float kFirstPuff = 0.8f;
    static constexpr float kPuffInterval = 1.3f;
    static constexpr float kPuffSpeed = 1.65f;

    void PuffCloud(int index);

    std::vector<engine::Ref<CloudSpawn>> cloudSprites;
    engine::Vector3 startRotation{0, 0, 0};
    engine::Vector3 targetRotation{0, 0, 360};

protected:
    void Start() override;

private:
    engine::Routine PlaneLoop();
};

}  // namespace Tamblin::UI

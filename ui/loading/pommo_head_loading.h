#pragma once
// The loading screen's head: one of its faces at random, floating (2.6 s rounds: down, then up
// past its rest by 14 to 16 units, picked anew each round) and rocking one degree each way
// (5.6 s rounds). The loops end by themselves once the head's object is inactive at the start
// of a round.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::UI {

class PommoHeadLoading : public engine::GameBehaviour {
    ENGINE_OBJECT(PommoHeadLoading, engine::GameBehaviour)
public:
    static constexpr float kFloatRound = 2.6f;
    static constexpr float kRotateRound = 5.6f;

    engine::Ref<engine::RectTransform> headPivot;
    std::vector<engine::Ref<engine::Image>> loadingFaces;

    // The amplitude of the floating round under way.
    float FloatAmplitude() const { return amplitude; }

protected:
    void Start() override;

private:
    bool HeadActive() const;
    engine::Routine FloatLoop();
    engine::Routine RotateLoop();

    engine::Coroutine floating;
    engine::Coroutine rotating;
    engine::Vector3 basePosition{};
    engine::Vector3 baseRotation{};
    float amplitude = 0;
};

}  // namespace Tamblin::UI

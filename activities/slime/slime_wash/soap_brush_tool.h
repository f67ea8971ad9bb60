#pragma once
// A soap brush: while the child drags it, it turns toward the nearest patch.
#include "activities/slime/slime_wash/cleaning_tool.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

class SoapBrushTool : public CleaningTool {
    ENGINE_OBJECT(SoapBrushTool, CleaningTool)
public:
    static constexpr float TurnFraction = 0.1f;

    void Update() override;

protected:
    void OnDragStartedInternal() override { _canRotateTowardsSlimeArea = true; }
    void OnDragEndedInternal() override { _canRotateTowardsSlimeArea = false; }
};

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash

/*
 * Keeps the cleaning timer running every frame, but searches for the nearest patch and turns
 * toward it only while a drag has the flag raised.
 */
#include "activities/slime/slime_wash/soap_brush_tool.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::RevavEzadi::SlimeWash {

void SoapBrushTool::Update() {
    CleaningTimer();
    if (!_canRotateTowardsSlimeArea) return;
    FindClosestSlimeArea();
    RotateTowardsClosest(TurnFraction);
}

ENGINE_REGISTER(SoapBrushTool, CleaningTool,
                "Tamblin.Activities.RevavEzadi.SlimeWash.SoapBrushTool")

}  // namespace Tamblin::Activities::RevavEzadi::SlimeWash

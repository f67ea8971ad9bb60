#pragma once
// Keeps an object on the truck's spline a fixed progress ahead of the truck, while the truck's
// own placer is enabled (during a drive).
#include "core/geometry/place_on_spline.h"
#include "engine/core/object.h"

namespace Tamblin::Activities::Rocket::SortItOut {

class PlaceInFrontOfTruck : public engine::GameBehaviour {
    ENGINE_OBJECT(PlaceInFrontOfTruck, engine::GameBehaviour)
public:
    void Update() override;

    void Set(engine::Transform* truck, PlaceOnSpline* placeOnSpline, float factor) {
        _truck = truck;
        _placeOnSpline = placeOnSpline;
        frontFactor = factor;
    }

    float frontFactor = 0.1f;

private:
    engine::Ref<engine::Transform> _truck;
    engine::Ref<PlaceOnSpline> _placeOnSpline;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut

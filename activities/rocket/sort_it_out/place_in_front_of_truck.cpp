/*
 * Each frame, copies the spline range of the truck's active placer to another placer and sets that
 * one's progress a fixed amount further along.
 */
#include "activities/rocket/sort_it_out/place_in_front_of_truck.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::Rocket::SortItOut {

void PlaceInFrontOfTruck::Update() {
    auto* truck = _truck.get();
    auto* own = _placeOnSpline.get();
    if (!truck || !own) return;
    PlaceOnSpline* driver = nullptr;
    // The first enabled placer wins when the truck has several; with none enabled the object stays
    // where it was last put.
    for (auto* placer : truck->sceneObject()->GetComponents<PlaceOnSpline>())
        if (placer->enabled()) {
            driver = placer;
            break;
        }
    if (!driver) return;
    // The range is copied first so SetProgress works with the truck's limits. With the truck at
    // 0.4 and frontFactor 0.1, 0.5 is requested.
    own->ProgressMin = driver->ProgressMin;
    own->ProgressMax = driver->ProgressMax;
    own->SetProgress(driver->Progress() + frontFactor);
}

ENGINE_REGISTER(PlaceInFrontOfTruck, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.SortItOut.PlaceInFrontOfTruck",
                t.Field("_truck", &PlaceInFrontOfTruck::_truck);
                t.Field("_placeOnSpline", &PlaceInFrontOfTruck::_placeOnSpline);
                t.Field("frontFactor", &PlaceInFrontOfTruck::frontFactor))

}  // namespace Tamblin::Activities::Rocket::SortItOut

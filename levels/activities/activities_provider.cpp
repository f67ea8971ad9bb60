/*
 * Searches the owning object's hierarchy anew on each call and keeps no list, so a result shows
 * the hierarchy at that moment only.
 */
#include "levels/activities/activities_provider.h"

#include "engine/scene/scene_object.h"
#include "levels/cameras/virtual_camera_component.h"
#include "levels/contracts/i_activity.h"

namespace Game::Levels::Activities::ActivitiesProviders {

std::vector<::Game::Levels::Activities::Interfaces::IActivity*> ActivitiesProvider::GetActivities()
    const {
    // The filter is the scene object's active state, not IsActive() of the activity.
    return sceneObject()
        ->GetComponentsInChildren<::Game::Levels::Activities::Interfaces::IActivity>(false);
}

std::vector<CamerasProvider::VirtualCameraComponent*> CamerasProvider::GetCameras() const {
    // With false, a camera whose object is switched off could not be found in order to switch it
    // on.
    return sceneObject()->GetComponentsInChildren<VirtualCameraComponent>(true);
}

ENGINE_REGISTER(ActivitiesProvider, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Activities.ActivitiesProviders.ActivitiesProvider",
                t.Interface<Interfaces::IActivitiesProvider>())
ENGINE_REGISTER(CamerasProvider, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Activities.ActivitiesProviders.CamerasProvider",
                t.Interface<Interfaces::ICamerasProvider>())

}  // namespace Game::Levels::Activities::ActivitiesProviders

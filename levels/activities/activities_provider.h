#pragma once
// The activities and the virtual cameras below one object: the level's activities, an
// activity's cameras.
#include <vector>

#include "core/views/component_base.h"
#include "levels/contracts/i_activities_provider.h"

namespace Game::Levels::Activities::ActivitiesProviders {

// Every activity on this object and below whose object is active in the hierarchy.
class ActivitiesProvider : public QXVCore::Harrowfen::Components::ComponentBase,
                           public Interfaces::IActivitiesProvider {
    ENGINE_OBJECT(ActivitiesProvider, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::vector<::Game::Levels::Activities::Interfaces::IActivity*> GetActivities() const override;
};

// Every virtual camera on this object and below, inactive ones included: the camera system
// switches cameras by activating their objects.
class CamerasProvider : public QXVCore::Harrowfen::Components::ComponentBase,
                        public Interfaces::ICamerasProvider {
    ENGINE_OBJECT(CamerasProvider, QXVCore::Harrowfen::Components::ComponentBase)
public:
    std::vector<VirtualCameraComponent*> GetCameras() const override;
};

}  // namespace Game::Levels::Activities::ActivitiesProviders

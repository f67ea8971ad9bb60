#pragma once
// The sources the level and the camera system read activities and virtual cameras from.
#include <vector>

namespace Game::Levels::Activities::Interfaces {
class IActivity;
}
namespace Tamblin::Levels::Systems::Cameras::VirtualCameras {
class VirtualCameraComponent;
}

namespace Game::Levels::Activities::ActivitiesProviders::Interfaces {

class IActivitiesProvider {
public:
    virtual ~IActivitiesProvider() = default;
    virtual std::vector<::Game::Levels::Activities::Interfaces::IActivity*> GetActivities()
        const = 0;
};

class ICamerasProvider {
public:
    using VirtualCameraComponent =
        ::Tamblin::Levels::Systems::Cameras::VirtualCameras::VirtualCameraComponent;

    virtual ~ICamerasProvider() = default;
    virtual std::vector<VirtualCameraComponent*> GetCameras() const = 0;
};

}  // namespace Game::Levels::Activities::ActivitiesProviders::Interfaces

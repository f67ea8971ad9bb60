#pragma once
// The stuck-in-slime area's configuration: the two vehicle templates (truck, then car), the
// fulcrum templates and the round's camera. The other values are carried for the content only.
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "levels/activities/activity_config.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

class StuckInSlimeActivityConfig : public Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(StuckInSlimeActivityConfig, Game::Levels::Activities::Config::ActivityConfig)
public:
    using Templates = std::vector<engine::Ref<engine::SceneObject>>;

    float ElasticityAmplitude = 0.6f;
    float CharacterStuckElasticGrabDuration = 0.2f;
    Templates StuckCharacterPrefab;
    // Index 0 the truck, 1 the car.
    Templates StuckVehiclePrefab;
    std::string CarStuckCameraId;
    float CarStuckElasticGrabDuration = 0.2f;
    std::string BuildLeverCameraId;
    Templates FulcrumPrefab;
};

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime

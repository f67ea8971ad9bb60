/*
 * Registers the configuration type under its full dotted name and ties eight content field names
 * to the C++ members that hold their values.
 */
#include "activities/slime/stuck_in_slime/stuck_in_slime_activity_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::RevavEzadi::StuckInSlime {

using C = StuckInSlimeActivityConfig;
// The strings are the names used on the content side, so renaming a C++ member must leave its
// string alone. A new member needs a Field entry here before content can fill it.
ENGINE_REGISTER(StuckInSlimeActivityConfig, Game::Levels::Activities::Config::ActivityConfig,
                "Tamblin.Activities.RevavEzadi.StuckInSlime.StuckInSlimeActivityConfig",
                t.Field("ElasticityAmplitude", &C::ElasticityAmplitude);
                t.Field("CharacterStuckElasticGrabDuration", &C::CharacterStuckElasticGrabDuration);
                t.Field("StuckCharacterPrefab", &C::StuckCharacterPrefab);
                t.Field("StuckVehiclePrefab", &C::StuckVehiclePrefab);
                t.Field("CarStuckCameraId", &C::CarStuckCameraId);
                t.Field("CarStuckElasticGrabDuration", &C::CarStuckElasticGrabDuration);
                t.Field("BuildLeverCameraId", &C::BuildLeverCameraId);
                t.Field("FulcrumPrefab", &C::FulcrumPrefab))

}  // namespace Tamblin::Activities::RevavEzadi::StuckInSlime

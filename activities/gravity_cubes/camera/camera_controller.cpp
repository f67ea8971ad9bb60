#include "activities/gravity_cubes/camera/camera_controller.h"

#include "activities/gravity_cubes/level/level_view.h"
#include "engine/content/field_codec.h"

ENGINE_REGISTER(Tamblin::Activities::GravityCubes::Camera::CameraController, engine::GameBehaviour,
                "Tamblin.Activities.GravityCubes.Camera.CameraController")

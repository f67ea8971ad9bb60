/*
 * Replaces only the depth that the body stage has just computed, leaving x and y as that stage set
 * them.
 */
#include "levels/cameras/lock_camera_z.h"

#include "engine/content/field_codec.h"

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras {

void LockCameraZ::PostPipelineStageCallback(engine::VirtualCamera&, engine::CameraStage stage,
                                            engine::CameraState& state, float) {
    // With zPos at -10, a body result of (3, 2, -7) becomes (3, 2, -10).
    if (stage == engine::CameraStage::Body) state.RawPosition.z = zPos;
}

ENGINE_REGISTER(LockCameraZ, engine::CameraExtension,
                "Game.Levels.Internal.Systems.Cameras.VirtualCameras.LockCameraZ",
                t.Field("zPos", &LockCameraZ::zPos))

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras

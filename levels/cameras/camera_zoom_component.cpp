/*
 * On each update, works out the screen's aspect ratio, keeps it for CurrentAspectRatio and writes
 * the curve's value at that ratio into the camera's lens. The ratio is stored even when no camera
 * is set.
 */
#include "levels/cameras/camera_zoom_component.h"

#include "engine/animation/animation_fields.h"
#include "engine/app/screen.h"
#include "engine/content/field_codec.h"

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Zoom {

void CameraZoomComponent::Update() {
    // A screen with no height yet has no shape to fit.
    if (engine::Screen::height() <= 0) return;
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
    // give 1.
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    _currentAspectRatio = aspect;
    if (auto* camera = _virtualCamera.get())
        camera->Lens().FieldOfView = _fovCurve.Evaluate(aspect);
}

ENGINE_REGISTER(CameraZoomComponent, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cameras.VirtualCameras.Zoom.CameraZoomComponent",
                t.Field("_virtualCamera", &CameraZoomComponent::_virtualCamera);
                t.Field("_fovCurve", &CameraZoomComponent::_fovCurve))

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Zoom

#pragma once
// Fits a virtual camera's vertical field of view to the screen's shape every frame: the curve
// maps width over height to degrees.
#include "core/views/component_base.h"
#include "engine/animation/animation_curve.h"
#include "engine/camera/virtual_camera.h"

namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Zoom {

class CameraZoomComponent : public QXVCore::Harrowfen::Components::ComponentBase {
    ENGINE_OBJECT(CameraZoomComponent, QXVCore::Harrowfen::Components::ComponentBase)
public:
    void Update() override;

    float CurrentAspectRatio() const { return _currentAspectRatio; }
    void SetVirtualCamera(engine::VirtualCamera* camera) { _virtualCamera = camera; }
    void SetFovCurve(engine::AnimationCurve curve) { _fovCurve = std::move(curve); }

private:
    engine::Ref<engine::VirtualCamera> _virtualCamera;
    float _currentAspectRatio = 0.0f;
    engine::AnimationCurve _fovCurve;
};

}  // namespace Game::Levels::Internal::Systems::Cameras::VirtualCameras::Zoom

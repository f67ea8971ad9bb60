#pragma once
// Zoom buttons of the painting page: the painting camera's orthographic size moves in fixed
// steps between the painting manager's limits (read when this starts, so the manager must have
// started first). A step out (or a zero step) also pulls the camera halfway back to the centre.
#include "engine/camera/camera.h"
#include "engine/scene/component.h"

class ColoringGlobalZoomControl : public engine::GameBehaviour {
    ENGINE_OBJECT(ColoringGlobalZoomControl, engine::GameBehaviour)
public:
    // Positive steps zoom out, negative zoom in; for buttons bound in content.
    void ApplyZoom(int steps);

    engine::Camera* coloringCamera() const { return _coloringCamera.get(); }
    void SetColoringCamera(engine::Camera* camera) { _coloringCamera = camera; }
    int stepAmount() const { return _stepAmount; }
    void SetStepAmount(int steps) { _stepAmount = steps; }
    // The widest size (whole page) and the closest, and the size of one step.
    float minZoom() const { return _minZoom; }
    float maxZoom() const { return _maxZoom; }
    float zoomStep() const { return _zoomStep; }

    void Start() override;

private:
    engine::Ref<engine::Camera> _coloringCamera;
    float _minZoom = 0;
    float _maxZoom = 0;
    float _zoomStep = 0;
    int _stepAmount = 5;
};

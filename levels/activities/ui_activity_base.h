#pragma once
// An activity played on a full-screen canvas: while active the canvas is shown and rendered
// through the level's main camera.
#include "levels/activities/activity_base.h"

namespace engine {
class Canvas;
}

namespace Tamblin::Levels::Activities {

class UIActivityBase : public ActivityBase {
    ENGINE_OBJECT(UIActivityBase, ActivityBase)
public:
    void Activate() override;
    void Deactivate() override;

    ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem* CameraSystem() const {
        return _cameraSystem.get();
    }
    void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

protected:
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace Tamblin::Levels::Activities

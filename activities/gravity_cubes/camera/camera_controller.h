#pragma once
// The game's cameras: the walking robot's, the launcher game's with its zoom, the ball's and the
// board preview. The activity, the level provider and the walking robot switch between them.
#include "activities/gravity_cubes/level/level_view.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::GravityCubes::Level {
class LevelView;
}

namespace Tamblin::Activities::GravityCubes::Camera {

class CameraController : public engine::GameBehaviour {
    ENGINE_OBJECT(CameraController, engine::GameBehaviour)
public:
    void Init(Level::LevelView* levelView) { levelView_ = levelView; }
    void SwitchOffMainCamera() {}
    void CheckIfBallIsReleased() {}
    void SwitchOffStagingCamera() {}
    void SwitchMainCamera() {}
    void FocusOnBall() {}
    void RemoveBallFromCamera() {}
    void FocusOnVorbo() {}
    void SwitchToViewCamera() {}

    Level::LevelView* levelView() const { return levelView_.get(); }

private:
    engine::Ref<Level::LevelView> levelView_;
};

}  // namespace Tamblin::Activities::GravityCubes::Camera

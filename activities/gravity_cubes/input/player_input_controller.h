#pragma once
// Touch drags into aim: a drag that starts on the launcher (while the turn is Prepared and the
// game is on) picks it; the pull's length picks the strength, its direction turns the launcher
// the other way; lifting the finger, or a pull that leaves the drag plane, releases.
#include <memory>

#include "activities/gravity_cubes/board/launcher_controller.h"
#include "activities/gravity_cubes/game_types.h"
#include "engine/camera/camera.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace Game::Interaction::Touch {
class ITouchInputService;
class TouchInfo;
}  // namespace Game::Interaction::Touch

namespace Tamblin::Activities::GravityCubes::Input {

class PlayerInputController : public engine::GameBehaviour {
    ENGINE_OBJECT(PlayerInputController, engine::GameBehaviour)
public:
    // Every change of the pulled strength, and None when the pull ends.
    engine::Event<ThrowDistance> OnDistanceTypeChanged;

    void Start() override;
    void OnDestroy() override;

    Board::LauncherController* Launcher() const { return launcher.get(); }
    void SetInputService(std::shared_ptr<Game::Interaction::Touch::ITouchInputService> service) {
        inputService = std::move(service);
    }
    void SetLauncherMask(int mask) { launcherMask = mask; }

private:
    void OnDragStart(Game::Interaction::Touch::TouchInfo& touch);
    void OnDragPerformed(Game::Interaction::Touch::TouchInfo& touch);
    void OnDragEnd(Game::Interaction::Touch::TouchInfo& touch);
    void EndDrag();

    std::shared_ptr<Game::Interaction::Touch::ITouchInputService> inputService;
    int launcherMask = -1;
    float distance = 200;
    engine::Ref<engine::Camera> cam;
    engine::Ref<Board::LauncherController> launcher;
    engine::Vector2 previousDragPosition;
    engine::Subscription dragStart_, dragPerformed_, dragEnd_;
};

}  // namespace Tamblin::Activities::GravityCubes::Input

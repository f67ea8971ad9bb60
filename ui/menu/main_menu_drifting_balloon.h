#pragma once
// A balloon that drifts once along its path across the menu's sky every 10 to 20 s (scaled
// time), swaying up to 20 degrees each way about the vertical axis; hidden between passes. One
// pass lasts the screen's width in pixels / 100 seconds.
#include "core/geometry/path_follower_controller.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

class MainMenuDriftingBalloon : public Paths::PathFollowerController {
    ENGINE_OBJECT(MainMenuDriftingBalloon, Paths::PathFollowerController)
public:
    void Awake() override;
    void OnDestroy() override;
    void SetPosition(const engine::Vector3& position) override;
    void OnPathEnd() override;

    engine::Ref<engine::SceneObject> visibleModel;

private:
    void ScheduleDrift();
    void Drift();
    engine::Transform* Moved() const;

    engine::Vector3 origRot;
    float driftTime = 0;
};

}  // namespace Tamblin::UI

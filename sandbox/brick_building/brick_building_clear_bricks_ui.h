#pragma once
// The control that starts an area's clear sweep. The area only switches it on a while after it
// starts. Each frame it eases toward one of three looks: full and clickable when there is
// something to clear (two or more anchored bricks, or more loose bricks than figures), dimmed and
// deaf to touches when there is not, gone while it is off or its sub-scene is not in view.
// Without a scene check it acts as in view.
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace Tamblin {
class IActiveSceneCheck;
}

namespace Tamblin::BrickBuilding {

class BrickBuildingController;

class BrickBuildingClearBricksUI : public engine::GameBehaviour {
    ENGINE_OBJECT(BrickBuildingClearBricksUI, engine::GameBehaviour)
public:
    static constexpr float kDimAlpha = 0.4f;
    // Fractions of the remaining way covered per second.
    static constexpr float kShowRate = 2.5f;
    static constexpr float kHideRate = 7.5f;

    void Awake() override;
    void Start() override;

    bool IsInteractable() const { return isInteractable_; }
    virtual void SetIsInteractable(bool value) { isInteractable_ = value; }
    // Whether there is something to clear.
    bool HasBricksToClear() const;
    void ClearBricks();
    void ResetClearBricksUI();

    engine::Ref<engine::Component> sceneCheckObject;
    engine::Ref<BrickBuildingController> brickBuildingController;
    engine::Ref<engine::Image> clearBricksImage;
    bool displayClearBricksUI = false;

private:
    bool IsActiveScene() const;
    engine::Routine UpdateClearBricksUI();

    bool isInteractable_ = false;
    engine::Ref<engine::Component> sceneCheck_;
    engine::Coroutine fade_;
};

}  // namespace Tamblin::BrickBuilding

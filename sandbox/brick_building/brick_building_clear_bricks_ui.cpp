/*
 * Runs one coroutine for as long as the display flag is set, moving the image's alpha and its
 * raycast target together toward the look that fits the moment. Interactability, the scene check
 * and the controller's brick counts are read afresh on each pass, so callers set state and the
 * next frame picks it up. Start leaves the control off until SetIsInteractable is called from
 * outside.
 */
#include "sandbox/brick_building/brick_building_clear_bricks_ui.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/ui/image.h"
#include "hub/carousel/i_active_scene_check.h"
#include "sandbox/brick_building/brick_building_controller.h"

namespace Tamblin::BrickBuilding {

void BrickBuildingClearBricksUI::Awake() {
    sceneCheck_ = sceneCheckObject;
    if (sceneCheckObject && !dynamic_cast<IActiveSceneCheck*>(sceneCheckObject.get()))
        engine::Debug::LogWarning("BrickBuildingClearBricksUI on '" + name() +
                                  "': sceneCheckObject is no IActiveSceneCheck; it acts as in "
                                  "view");
}

void BrickBuildingClearBricksUI::Start() {
    ResetClearBricksUI();
    displayClearBricksUI = true;
    SetIsInteractable(false);
    // The flag is set above because the coroutine tests it before its first pass. Stopping the
    // earlier coroutine keeps two from easing the same image.
    StopCoroutine(fade_);
    fade_ = StartCoroutine(UpdateClearBricksUI());
}

bool BrickBuildingClearBricksUI::IsActiveScene() const {
    const auto* check = dynamic_cast<const IActiveSceneCheck*>(sceneCheck_.get());
    return !check || check->IsActiveScene();
}

// Without a controller there is nothing to clear. One base plate alone gives an anchored count of
// 1, which is too few. With two figures on the loose list, 2 < 2 fails, and a third loose brick
// makes it true.
bool BrickBuildingClearBricksUI::HasBricksToClear() const {
    if (!brickBuildingController) return false;
    return brickBuildingController->AnchoredBrickCount() >= 2 ||
           brickBuildingController->ActiveTokkelCount() <
               brickBuildingController->LooseBrickCount();
}

engine::Routine BrickBuildingClearBricksUI::UpdateClearBricksUI() {
    while (displayClearBricksUI) {
        if (clearBricksImage) {
            engine::Color color = clearBricksImage->color();
            const float dt = engine::Time::deltaTime();
            if (IsInteractable() && IsActiveScene()) {
                const bool clearable = HasBricksToClear();
                clearBricksImage->SetRaycastTarget(clearable);
                const float target = clearable ? 1.0f : kDimAlpha;
                // At 0.02 s a frame the factor is 0.05, so alpha goes from 0 to 0.05 and then
                // 0.0975. The clamp stops a frame longer than 0.4 s from overshooting the target.
                color.a += (target - color.a) * std::clamp(kShowRate * dt, 0.0f, 1.0f);
            } else {
                clearBricksImage->SetRaycastTarget(false);
                color.a += (0.0f - color.a) * std::clamp(kHideRate * dt, 0.0f, 1.0f);
            }
            clearBricksImage->SetColor(color);
        }
        // Waits outside the image test, so a missing image still yields a frame instead of
        // spinning forever.
        co_await engine::NextFrame{};
    }
    ResetClearBricksUI();
}

void BrickBuildingClearBricksUI::ClearBricks() {
    if (brickBuildingController) brickBuildingController->ClearBricks();
}

void BrickBuildingClearBricksUI::ResetClearBricksUI() {
    if (!clearBricksImage) return;
    engine::Color color = clearBricksImage->color();
    color.a = 0.0f;
    clearBricksImage->SetColor(color);
    clearBricksImage->SetRaycastTarget(false);
}

ENGINE_REGISTER(BrickBuildingClearBricksUI, engine::GameBehaviour,
                "Tamblin.BrickBuilding.BrickBuildingClearBricksUI",
                using C = BrickBuildingClearBricksUI;
                t.Field("sceneCheckObject", &C::sceneCheckObject);
                t.Field("brickBuildingController", &C::brickBuildingController);
                t.Field("clearBricksImage", &C::clearBricksImage);
                t.Method("ClearBricks", &C::ClearBricks))

}  // namespace Tamblin::BrickBuilding

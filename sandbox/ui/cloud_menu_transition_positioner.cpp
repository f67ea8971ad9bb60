/*
 * Ties the menu's height to the carousel: Awake caches the sub-scene's index and sets the canvas
 * up for the main camera, then LateUpdate works the position out afresh from the carousel's value,
 * keeping x.
 */
#include "sandbox/ui/cloud_menu_transition_positioner.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "hub/carousel/transition_data.h"
#include "hub/carousel/transition_system.h"

namespace Tamblin::UI {

void CloudMenuTransitionPositioner::Awake() {
    if (transitionData) sceneIndex_ = static_cast<float>(transitionData->SceneIndex());
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetPlaneDistance(kPlaneDistance);
    }
}

void CloudMenuTransitionPositioner::LateUpdate() {
    const auto* carousel = Hub::TransitionSystem::Instance();
    if (!carousel || !menuRect) return;
    // The distance is absolute, so the menu rises whichever way the carousel moves off. On the
    // sub-scene y is 0; a quarter of a scene away, with height 300 and speed 2, it is 0.25 * 300 *
    // 2 * 2 = 300, one full height.
    const float y = std::abs(carousel->FloatTransitionValue() - sceneIndex_) *
                    menuRect->rect().height * 2.0f * transitionSpeed;
    menuPosition_ = {menuRect->anchoredPosition().x, y};
    menuRect->SetAnchoredPosition(menuPosition_);
}

ENGINE_REGISTER(CloudMenuTransitionPositioner, engine::GameBehaviour,
                "Tamblin.UI.CloudMenuTransitionPositioner",
                t.Field("menuRect", &CloudMenuTransitionPositioner::menuRect);
                t.Field("transitionData", &CloudMenuTransitionPositioner::transitionData);
                t.Field("transitionSpeed", &CloudMenuTransitionPositioner::transitionSpeed))

}  // namespace Tamblin::UI

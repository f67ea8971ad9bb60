/*
 * Sends the button's state colour to a cached list of graphics instead of to the target graphic
 * alone. DoStateTransition picks the colour, checks that tinting applies, and then asks Graphics
 * for the list, which is built on the first such call.
 */
#include "ui/widgets/multi_image_button.h"

#include "engine/content/field_codec.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::UI {

// The search runs once, so graphics added under the root later are not tinted. A target without a
// parent serves as the root itself.
const std::vector<engine::Ref<engine::Graphic>>& MultiImageButton::Graphics() {
    if (!gathered_) {
        gathered_ = true;
        engine::Graphic* target = targetGraphic();
        if (target) {
            engine::SceneObject* parent = target->sceneObject()->parentObject();
            engine::SceneObject* root = parent ? parent : target->sceneObject();
            for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>())
                m_graphics.emplace_back(g);
        }
    }
    return m_graphics;
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Color color = engine::Color::black();
    switch (state) {
        case SelectionState::Normal:
            color = colors().normalColor();
            break;
        case SelectionState::Highlighted:
            color = colors().highlightedColor();
            break;
        case SelectionState::Pressed:
            color = colors().pressedColor();
            break;
        case SelectionState::Disabled:
            color = colors().disabledColor();
            break;
        case SelectionState::Selected:
            break;
    }
    // Tested before the transition kind, so an inactive button neither tints nor throws.
    if (!sceneObject()->activeInHierarchy()) return;
    if (transition() != Transition::ColorTint)
        throw engine::InvalidOperationException(
            "MultiImageButton supports only the colour-tint transition");
    // This must come before Graphics(), which marks the list as gathered even when there is no
    // target and would then stay empty.
    if (!targetGraphic()) return;
    const engine::Color target = color * colors().colorMultiplier();
    // An instant change is a fade of 0 seconds.
    for (const auto& g : Graphics())
        if (g) g->CrossFadeColor(target, instant ? 0.0f : colors().fadeDuration(), true, true);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::MultiImageButton, engine::Button, "Tamblin.UI.MultiImageButton")

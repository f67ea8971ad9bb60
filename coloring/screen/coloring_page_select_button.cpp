/*
 * Keeps a page button's "new" flag and its two marks. Awake and ResetItem hide the overlay, and
 * SetAsNew is the one call here that turns it on, so reset a button first and mark it afterwards.
 */
#include "coloring/screen/coloring_page_select_button.h"

#include "engine/content/field_codec.h"
#include "engine/scene/transform.h"

namespace QXV::UI {

void ColoringPageSelectButton::Awake() {
    if (auto* overlay = newOverlay.get()) overlay->SetActive(false);
}

// ResetItem(true) leaves isNew true with the overlay still hidden; the overlay appears once
// SetAsNew runs.
void ColoringPageSelectButton::ResetItem(bool isNewItem) {
    isNew = isNewItem;
    // Found by child name, not through newOverlay, so renaming the child in the scene skips this
    // step silently.
    if (engine::Transform* overlay = transform()->Find("NewOverlay"))
        overlay->sceneObject()->SetActive(false);
    if (auto* icon = rewardIcon.get()) icon->SetActive(false);
}

void ColoringPageSelectButton::SetAsNew() {
    auto* overlay = newOverlay.get();
    if (!overlay) return;
    isNew = true;
    overlay->SetActive(true);
}

}  // namespace QXV::UI

ENGINE_REGISTER(QXV::UI::ColoringPageSelectButton, engine::GameBehaviour,
                "QXV.UI.ColoringPageSelectButton",
                t.Field("isNew", &QXV::UI::ColoringPageSelectButton::isNew);
                t.Field("newOverlay", &QXV::UI::ColoringPageSelectButton::newOverlay);
                t.Field("rewardIcon", &QXV::UI::ColoringPageSelectButton::rewardIcon);
                t.Method("ResetItem", &QXV::UI::ColoringPageSelectButton::ResetItem);
                t.Method("SetAsNew", &QXV::UI::ColoringPageSelectButton::SetAsNew))

/*
 * Labels a pack's button while it is enabled and answers its click. The click hands the pack to
 * the information screen, pushes the back step, then swaps the two screens.
 */
#include "ui/parent_centre/activity_info_button.h"

#include "engine/content/field_codec.h"
#include "ui/menu/main_menu.h"

namespace Tamblin::UI {

void ActivityInfoButton::OnEnable() {
    if (text && productData) text->SetText(productData->Title());
    if (!button) return;
    engine::Ref<ActivityInfoButton> self = this;
    button->onClick().AddListener([self] {
        // The pack is read at the click, not at enable, so one assigned in between opens correctly
        // while the label keeps the earlier title.
        if (self) self->ShowInfoScreen(self->productData.get());
    });
}

void ActivityInfoButton::OnDisable() {
    // Pairs with OnEnable: a listener left behind would make one click push two back steps after a
    // re-enable.
    if (button) button->onClick().RemoveAllListeners();
}

void ActivityInfoButton::ShowInfoScreen(const Commercial::PackData* pack) {
    if (!infoScreen) return;
    // The pack is set before the screen is activated, so the screen already has its data when it
    // appears.
    infoScreen->SetItemData(pack);
    MainMenu::PushScreenToScreenNavigationCommand(infoScreen->sceneObject(),
                                                  parentCenterScreen.get());
    if (parentCenterScreen) parentCenterScreen->SetActive(false);
    infoScreen->sceneObject()->SetActive(true);
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::ActivityInfoButton, engine::GameBehaviour,
                "Tamblin.UI.ActivityInfoButton",
                t.Field("productData", &Tamblin::UI::ActivityInfoButton::productData);
                t.Field("text", &Tamblin::UI::ActivityInfoButton::text);
                t.Field("button", &Tamblin::UI::ActivityInfoButton::button);
                t.Field("infoScreen", &Tamblin::UI::ActivityInfoButton::infoScreen);
                t.Field("parentCenterScreen", &Tamblin::UI::ActivityInfoButton::parentCenterScreen))

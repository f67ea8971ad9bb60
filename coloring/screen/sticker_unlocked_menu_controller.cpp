/*
 * Shows and hides the menu through the base MenuController and switches between two buttons. Both
 * Display methods set both buttons, so the result does not depend on which was called before.
 * ShowMenu itself picks neither, so the choice is a separate call.
 */
#include "coloring/screen/sticker_unlocked_menu_controller.h"

#include "engine/content/field_codec.h"

namespace QXV::UI::Coloring {

void StickerUnlockedMenuController::ShowMenu(float transitionTime) {
    MenuController::ShowMenu(transitionTime);
}

void StickerUnlockedMenuController::HideMenu(float transitionTime) {
    MenuController::HideMenu(transitionTime);
    // The base hide is called first and the destroy follows in the same call; transitionTime is
    // not waited for here. With no sticker set, only the base hide runs.
    if (auto* sticker = activeSticker.get()) engine::Object::Destroy(sticker);
}

// Each button is checked by itself, so a menu with only one of them still switches that one.
void StickerUnlockedMenuController::DisplayPlaysetMenuOption() {
    if (auto* b = coloringMenuButton.get()) b->SetActive(true);
    if (auto* b = genericDoneButton.get()) b->SetActive(false);
}

void StickerUnlockedMenuController::DisplayOnlyDoneButton() {
    if (auto* b = coloringMenuButton.get()) b->SetActive(false);
    if (auto* b = genericDoneButton.get()) b->SetActive(true);
}

}  // namespace QXV::UI::Coloring

ENGINE_REGISTER(
    QXV::UI::Coloring::StickerUnlockedMenuController, QXV::UI::Common::MenuController,
    "QXV.UI.Coloring.StickerUnlockedMenuController",
    t.Field("coloringMenuButton",
            &QXV::UI::Coloring::StickerUnlockedMenuController::coloringMenuButton);
    t.Field("genericDoneButton",
            &QXV::UI::Coloring::StickerUnlockedMenuController::genericDoneButton);
    t.Field("activeSticker", &QXV::UI::Coloring::StickerUnlockedMenuController::activeSticker);
    t.Method("DisplayPlaysetMenuOption",
             &QXV::UI::Coloring::StickerUnlockedMenuController::DisplayPlaysetMenuOption);
    t.Method("DisplayOnlyDoneButton",
             &QXV::UI::Coloring::StickerUnlockedMenuController::DisplayOnlyDoneButton))

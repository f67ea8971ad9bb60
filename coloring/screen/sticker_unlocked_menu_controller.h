#pragma once
// A menu showing an unlocked sticker with either a colouring button or a done button. Hiding it
// destroys the sticker it showed.
#include "coloring/screen/menu_controller.h"
#include "engine/scene/scene_object.h"

namespace QXV::UI::Coloring {

class StickerUnlockedMenuController : public QXV::UI::Common::MenuController {
    ENGINE_OBJECT(StickerUnlockedMenuController, QXV::UI::Common::MenuController)
public:
    void ShowMenu(float transitionTime) override;
    void HideMenu(float transitionTime) override;
    void DisplayPlaysetMenuOption();
    void DisplayOnlyDoneButton();

    engine::Ref<engine::SceneObject> coloringMenuButton;
    engine::Ref<engine::SceneObject> genericDoneButton;
    engine::Ref<engine::SceneObject> activeSticker;
};

}  // namespace QXV::UI::Coloring

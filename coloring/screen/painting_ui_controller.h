#pragma once
// The root of the painting page. When the page opens it takes the colouring page the crayon
// factory selected, waits for its line art to load (joining a load already under way), decodes
// it, and starts the painting manager on white with the line art and the page's colour texture;
// then it shows the toolbar. It keeps the page's menu state and the page id, the key of the
// page's crayons.
//
// Every state change completes on the next frame; requests in between are ignored, and so is a
// back request. A page that cannot be set up (none selected, line art that did not load or does
// not decode, a colour texture of another kind) logs an error naming the page and leaves the
// painting manager idle; the toolbar is still shown, so its back button leads out. A colour
// texture that is not loaded leaves the magic colour nothing to paint through; the page opens.
#include <memory>
#include <string>

#include "coloring/painting/painting_manager.h"
#include "coloring/painting/painting_scene_input_data.h"
#include "coloring/screen/canvas_controller.h"
#include "coloring/screen/menu_state.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {
class PageContentData;
}  // namespace Tamblin::Activities::VorboCrayonFactory::Data

namespace QXV::Coloring {
class PaintShareController;
}  // namespace QXV::Coloring

namespace QXV::UI::Coloring {

class ColoringMenuController;

class PaintingUIController : public QXV::UI::Common::CanvasController {
    ENGINE_OBJECT(PaintingUIController, QXV::UI::Common::CanvasController)
public:
    using MenuState = QXV::UI::Common::MenuState;
    using PageContentData = Tamblin::Activities::VorboCrayonFactory::Data::PageContentData;

    // Requests a state change; the flag has no effect.
    void ShowMenu(MenuState state, bool immediate) override;
    // Unless a state change is in progress, the toolbar's back: out to page selection.
    void OnBack() override;
    void OnShare() { ShowMenu(MenuState::ShareMenu, false); }
    // Flips the toolbar's object and paintingComponents; Activate shows both.
    void ToggleColoringMenu();
    void ActivateColoringMenu();

    // The record handed to the painting manager; empty until the page is set up.
    const QXV::Painting::PaintingSceneInputData& PaintingData() const { return paintingData_; }
    // The page being painted; empty until the page is set up.
    const std::string& ColoringPageID() const { return coloringPageID_; }

    // Sets page p up at once (its line art and colour texture loaded); false, after the error,
    // when it cannot be.
    bool Setup(PageContentData* page);

    MenuState currentState = MenuState::Invalid;
    MenuState targetState = MenuState::Invalid;
    float currentTransitionTime = 0.0f;
    float totalTransitionTime = 0.0f;
    engine::Ref<ColoringMenuController> coloringMenu;
    engine::Ref<QXV::Coloring::PaintShareController> shareController;
    engine::Ref<engine::SceneObject> paintingComponents;
    engine::Ref<QXV::Painting::PaintingManager> paintingManager;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    // The painting scene goes: the page's content the crayon factory handed over is released.
    void OnDestroy() override;

private:
    engine::Routine OpenPage();

    QXV::Painting::PaintingSceneInputData paintingData_;
    std::string coloringPageID_;
    std::unique_ptr<engine::Texture2D> lineArtTexture_;  // decoded from the page's bytes
    // The page it opened, whose content it lets go when it goes.
    engine::Ref<PageContentData> page_;
};

}  // namespace QXV::UI::Coloring

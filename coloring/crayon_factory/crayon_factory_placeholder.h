#pragma once
// The crayon factory scene's stand-in until its pack flow exists: one button that opens a fixed
// colouring page. It loads the page's colour texture (the painting page expects it loaded),
// selects the page, pushes a back step that reloads the crayon factory and opens the painting
// scene through the loading scene. Coming back from the painting scene (which emptied the
// navigation stack and named the screen to open), it pushes the back step to the main menu again
// and marks that entry handled.
#include "coloring/stores/page_content_data.h"
#include "engine/scene/component.h"

namespace Tamblin::Activities::VorboCrayonFactory {

class CrayonFactoryPlaceholder : public engine::GameBehaviour {
    ENGINE_OBJECT(CrayonFactoryPlaceholder, engine::GameBehaviour)
public:
    static constexpr const char* SceneName = "scn_pack_vorboCrayonFactory";
    static constexpr const char* PaintingSceneName = "SCN_Painting";
    static constexpr const char* MainMenuSceneName = "SCN_MainMenu";

    // The button's action; a second tap while the page loads does nothing.
    void OpenPage();
    bool opening() const { return opening_; }

    engine::Ref<Data::PageContentData> page;

    void Start() override;

private:
    void OpenPainting();

    bool opening_ = false;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory

#pragma once
// The colouring form of the content-selection screen: on start it plays the desk menu music when
// no music plays, and shows the collections of `content`. Choosing a page leads nowhere yet.
#include "coloring/crayon_factory/content_selection_ui.h"
#include "coloring/stores/content_data.h"

namespace QXV::UI::Videos {

class ColoringContentSelectionUI : public QXV::UI::Data::ContentSelectionUI {
    ENGINE_OBJECT(ColoringContentSelectionUI, QXV::UI::Data::ContentSelectionUI)
public:
    static constexpr const char* DeskMenuMusicEvent = "playDeskMenuMusic";

    void Start() override;
    // The selection callback; it takes no action.
    void SelectColoringPage(QXV::Data::IContentData* page);

    engine::Ref<QXV::Data::ContentDataCollection> content;
    engine::AssetReference coloringScene;  // nothing reads it
};

}  // namespace QXV::UI::Videos

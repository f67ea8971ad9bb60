/*
 * Connects the base selection screen to the colouring collections: Start first sees to the music,
 * then hands the collections and a selection callback to the inherited Setup, which builds the
 * tiles.
 */
#include "coloring/crayon_factory/coloring_content_selection_ui.h"

#include "engine/audio/audio_middleware.h"
#include "engine/audio/playlist_controller.h"
#include "engine/content/field_codec.h"

namespace QXV::UI::Videos {

void ColoringContentSelectionUI::Start() {
    auto* music = engine::PlaylistController::InstanceByName(engine::PlaylistController::Music);
    // Without a music controller no event is fired.
    if (music && !music->isPlaying())
        engine::AudioMiddleware::FireCustomEvent(DeskMenuMusicEvent, transform());
    engine::Ref<ColoringContentSelectionUI> self(this);
    // Missing content is passed as an empty list, for which Setup places just the combined tile
    // and shows no collection.
    Setup(content ? content->Collection() : std::vector<QXV::Data::IContentData*>{},
          [self](QXV::Data::IContentData* page) {
              if (self) self->SelectColoringPage(page);
          });
}

void ColoringContentSelectionUI::SelectColoringPage(QXV::Data::IContentData*) {}

}  // namespace QXV::UI::Videos

ENGINE_REGISTER(QXV::UI::Videos::ColoringContentSelectionUI, QXV::UI::Data::ContentSelectionUI,
                "QXV.UI.Videos.ColoringContentSelectionUI",
                t.Field("content", &QXV::UI::Videos::ColoringContentSelectionUI::content);
                t.Field("coloringScene",
                        &QXV::UI::Videos::ColoringContentSelectionUI::coloringScene))

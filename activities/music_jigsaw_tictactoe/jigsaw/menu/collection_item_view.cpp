/*
 * Fills one grid cell from its puzzle and passes that puzzle on as the player's choice. Setup
 * stores the puzzle first, because the thumbnail and badge steps read it back through ContentData.
 * The thumbnail arrives later through a callback, while the badge is decided at once.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/collection_item_view.h"

#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_temporary_settings.h"
#include "core/extensions/addressable_utility.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Activities::Jigsaw {

std::string CollectionItemView::SelectedPreferenceKey(const std::string& puzzleId) {
    return "JigsawCollection_" + puzzleId + "_Selected";
}

void CollectionItemView::SetContentData(IContentData* content) {
    contentData = dynamic_cast<engine::Object*>(content);
}

void CollectionItemView::Setup(IContentData* content) {
    SetContentData(content);
    LoadThumbnail();
}

void CollectionItemView::LoadThumbnail() {
    IContentData* content = ContentData();
    if (!content) return;
    if (thumbnail && content->Thumbnail().RuntimeKeyIsValid()) {
        // The load may finish after the cell is gone, so the callback holds a Ref and tests it,
        // and the image, before use.
        engine::Ref<CollectionItemView> self(this);
        const std::string id = content->ID();
        AddressableUtility::LoadAsset<engine::Sprite>(
            content->Thumbnail(),
            [self](engine::Sprite* sprite) {
                if (!self || !self->thumbnail) return;
                self->thumbnail->SetSprite(sprite);
                self->thumbnail->SetEnabled(true);
                self->thumbnail->sceneObject()->SetActive(true);
                self->loadedImage = true;
            },
            [id] {
                engine::Debug::LogError("Jigsaw puzzle " + id + ": its thumbnail failed to load");
            });
    }
    // Outside the thumbnail test, so a cell without an image or a valid thumbnail key can still
    // show its badge.
    ToggleNewContentBadge();
}

void CollectionItemView::ToggleNewContentBadge() {
    IContentData* content = ContentData();
    if (content && content->NewContent() && newContentBadge &&
        engine::PlayerPrefs::GetInt(SelectedPreferenceKey(content->ID())) == 0)
        newContentBadge->SetActive(true);
}

void CollectionItemView::SetUpJigsawImage() {
    // A cell with no puzzle passes null, which clears the current choice and makes any load under
    // way outdated.
    JigsawTemporarySettings::Current().ChoosePuzzle(ContentData());
    if (newContentBadge) newContentBadge->SetActive(false);
}

ENGINE_REGISTER(CollectionItemView, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.CollectionItemView",
                t.Field("Button", &CollectionItemView::Button);
                t.Field("newContentBadge", &CollectionItemView::newContentBadge);
                t.Field("thumbnail", &CollectionItemView::thumbnail))

}  // namespace Tamblin::Activities::Jigsaw

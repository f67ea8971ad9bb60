/*
 * Ties one collection to one button of the menu. Initialize takes the collection, starts the
 * thumbnail load and adds the click listener; a caller may instead run SetContent, LoadThumbnail
 * and CheckLoadingAvailability itself, with the content set first because the load reads it. The
 * load ends in a callback that may come after the view is gone, so the callback goes through a
 * checked reference. The handle it stores stays held until OnDestroy or until a different one
 * replaces it.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/menu/collection_view.h"

#include "core/extensions/addressable_content_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Jigsaw {

namespace {
// The button's target graphic when it is an image, else the image on the button's object.
engine::Image* ButtonImage(engine::Button* button) {
    // Null means there is no button, or neither its target graphic nor its own object gives an
    // image; the caller then leaves the picture alone.
    if (!button) return nullptr;
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) return image;
    return button->GetComponent<engine::Image>();
}
}  // namespace

void CollectionView::Initialize(JigsawCollectionContentData* value) {
    content = value;
    LoadThumbnail();
    CheckLoadingAvailability();
}

void CollectionView::LoadThumbnail() {
    if (!content || !content->Thumbnail().RuntimeKeyIsValid()) return;
    auto handle =
        QXV::Extensions::AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::Sprite>(
            content->Thumbnail());
    engine::Ref<CollectionView> self(this);
    // The ID is copied now because content may be replaced before the load ends, and the error
    // should name the collection that was asked for.
    const std::string id = content->ID();
    handle.AddCompleted([self, id](engine::AsyncOperationHandle<engine::Sprite> done) {
        if (!self) {
            // The view went first: its hold goes with it.
            if (done.IsValid()) engine::Addressables::Release(done);
            return;
        }
        // A second LoadThumbnail may bring another handle. The old one is released before it is
        // overwritten, which leaves one stored handle for OnDestroy.
        if (self->handle_.IsValid() && !(self->handle_ == done))
            engine::Addressables::Release(self->handle_);
        self->handle_ = done;
        engine::Sprite* sprite = done.Result();
        if (!sprite) {
            engine::Debug::LogError("Jigsaw collection " + id + ": its thumbnail failed to load");
            return;
        }
        if (auto* image = ButtonImage(self->Button.get())) image->SetSprite(sprite);
    });
}

void CollectionView::CheckLoadingAvailability() {
    if (!Button) return;
    engine::Ref<CollectionView> self(this);
    // A listener is added per call, so a second call would raise OnSelected twice per click. The
    // collection is read at click time, so a later SetContent takes effect.
    Button->onClick().AddListener([self] {
        if (self) self->OnSelected.Invoke(self->content.get());
    });
}

void CollectionView::OnDestroy() {
    // This clears listeners that others put on the button too, such as the panel's.
    if (Button) Button->onClick().RemoveAllListeners();
    if (handle_.IsValid()) engine::Addressables::Release(handle_);
    handle_ = {};
}

ENGINE_REGISTER(CollectionView, engine::GameBehaviour, "Tamblin.Activities.Jigsaw.CollectionView",
                t.Field("Button", &CollectionView::Button);
                t.Field("Content", &CollectionView::content))

}  // namespace Tamblin::Activities::Jigsaw

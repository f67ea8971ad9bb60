/*
 * Ties one tile to its pack: the thumbnail is loaded asynchronously onto the button, and a click
 * is passed on as OnSelected with the pack. The finished load is held in loadHandle until the tile
 * is destroyed.
 */
#include "coloring/crayon_factory/pack_view.h"

#include "coloring/crayon_factory/screen_backdrop.h"
#include "core/extensions/addressable_content_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

using QXV::Extensions::AddressableContentExtensions;

void PackView::Initialize(PackContentData* pack) {
    // Set first, because LoadThumbnail reads the key from it.
    content = pack;
    LoadThumbnail();
    if (!button) return;
    engine::Ref<PackView> self(this);
    button->onClick().AddListener([self] {
        // The pack is read at the click, not captured when the listener is added.
        if (self) self->OnSelected.Invoke(self->Content());
    });
}

void PackView::LoadThumbnail() {
    // Without a usable key the button keeps the image it has.
    if (!content || !content->Thumbnail().RuntimeKeyIsValid()) return;
    engine::Ref<PackView> self(this);
    AddressableContentExtensions::LoadAssetAsyncOrGetIfLoaded<engine::Sprite>(content->Thumbnail())
        .AddCompleted([self](engine::AsyncOperationHandle<engine::Sprite> handle) {
            // A tile gone before its picture came gives the hold back at once.
            if (!self) return engine::Addressables::Release(handle);
            self->loadHandle = handle;
            if (auto* image = ButtonImage(self->Button())) image->SetSprite(handle.Result());
        });
}

void PackView::OnDestroy() {
    if (button) button->onClick().RemoveAllListeners();
    // The handle is still invalid if no load has completed; a load that finishes later is released
    // by its own callback.
    if (loadHandle.IsValid()) engine::Addressables::Release(loadHandle);
    loadHandle = {};
}

ENGINE_REGISTER(PackView, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Submenu.PackView",
                t.Field("Button", &PackView::button);
                t.Field("RectTransform", &PackView::rectTransform))

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu

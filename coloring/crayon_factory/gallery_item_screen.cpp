/*
 * Lays out and runs the enlarged view of one picture. Setup wires the back button and derives
 * every size from the screen rectangle, while Init only swaps the sprite, so a new picture needs
 * no new layout. A click on the back button ends in Close.
 */
#include "coloring/crayon_factory/gallery_item_screen.h"

#include <algorithm>

#include "core/extensions/ui_extensions.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tamblin::Activities::VorboCrayonFactory::Gallery {

void GalleryItemScreen::Setup() {
    if (backButton) {
        // Each call adds another listener, so a second Setup would make one click run Close twice.
        engine::Ref<GalleryItemScreen> self = this;
        backButton->onClick().AddListener([self] {
            if (self) self->Close();
        });
    }
    if (!screenRect) return;
    const auto screen = screenRect->rect();
    // The smaller free extent, cut to 7/8 and capped by a share of the width. With the default
    // fields a 2000 by 1200 screen gives min(1800, 1000) * 0.875 = 875, below the cap of 1000, so
    // the frame comes out at 1093.75.
    const float side =
        std::min(std::min(screen.width - offset.x, screen.height - offset.y) * 0.875f,
                 screen.width * maxPictureWidthRatio);
    if (imageRect) imageRect->SetSizeDelta({side, side});
    if (frameRect) {
        ::UIExtensions::SetRectSize(frameRect.get(), {side * frameRatio, side * frameRatio});
        // Under the frame, where it stood on the screen.
        if (buttonRect) buttonRect->SetParent(frameRect.get(), true);
    }
}

void GalleryItemScreen::Init(engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void GalleryItemScreen::Close() {
    // The handlers run while the view is still active.
    OnBack.Invoke();
    sceneObject()->SetActive(false);
}

void GalleryItemScreen::OnDestroy() {
    // The button's code listeners are this view's close handler alone.
    if (backButton) backButton->onClick().RemoveAllListeners();
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Gallery

using Tamblin::Activities::VorboCrayonFactory::Gallery::GalleryItemScreen;

ENGINE_REGISTER(GalleryItemScreen, engine::GameBehaviour,
                "Tamblin.Activities.VorboCrayonFactory.Gallery.GalleryItemScreen",
                t.Field("screenRect", &GalleryItemScreen::screenRect);
                t.Field("buttonRect", &GalleryItemScreen::buttonRect);
                t.Field("imageRect", &GalleryItemScreen::imageRect);
                t.Field("frameRect", &GalleryItemScreen::frameRect);
                t.Field("image", &GalleryItemScreen::image);
                t.Field("backButton", &GalleryItemScreen::backButton);
                t.Field("offset", &GalleryItemScreen::offset);
                t.Field("frameRatio", &GalleryItemScreen::frameRatio);
                t.Field("maxPictureWidthRatio", &GalleryItemScreen::maxPictureWidthRatio))

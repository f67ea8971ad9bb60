/*
 * Dresses a colouring tile and finds its picture. Setup leaves the new-item label hidden, and
 * LoadThumbnail later decides about it while it tries three sources in turn: the saved picture
 * from the gallery, a page thumbnail already in memory, and a fresh load of that thumbnail. The
 * first two that succeed end the routine early. MakeOrganic is independent of this and changes
 * just the look of the tile, with new random values on each call.
 */
#include "coloring/crayon_factory/coloring_content_item_view.h"

#include "coloring/stores/file_texture_loader.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "core/services/service_container.h"
#include "engine/content/field_codec.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"

namespace QXV::UI::Data {

using Tamblin::Activities::VorboCrayonFactory::Data::GalleryItem;
using Tamblin::Activities::VorboCrayonFactory::Data::IColoringGallery;

void ColoringContentItemView::Setup(QXV::Data::IContentData* item, ButtonCallback callback,
                                    int index) {
    ContentItemView::Setup(item, std::move(callback), index);
    if (newLabel) newLabel->SetActive(false);
}

void ColoringContentItemView::MakeOrganic() {
    // The factor 1.3 bounds the tilt: a draw of 0.5 turns the tile by 0.65 and a draw of -1 by
    // -1.3, about the z axis.
    transform()->SetRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, engine::Random::Range(-1.0f, 1.0f) * 1.3f));
    if (frameRect) frameRect->SetAnchoredPosition({0.0f, engine::Random::Range(-15.0f, 0.0f)});
    if (shadowImage) shadowImage->sceneObject()->SetActive(true);
    // With no colours there is nothing to pick from, so the tapes stay as they are; tilt, frame
    // offset and shadow have been applied by then.
    if (tapeColors.empty()) return;
    // Drawn once before the loop, so the tapes of one tile share a colour.
    engine::Color tape = tapeColors[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(tapeColors.size())))];
    for (const auto& image : tapeImages) {
        if (!image) continue;
        image->sceneObject()->SetActive(true);
        image->SetColor(tape);
    }
}

void ColoringContentItemView::ShowThumbnail(engine::Sprite* sprite) {
    if (thumbnail) thumbnail->SetSprite(sprite);
    if (loadingFeedback) loadingFeedback->SetActive(false);
}

engine::Routine ColoringContentItemView::LoadThumbnail(ColoringPages::ColoringPageData* page) {
    if (!page) co_return;
    // The routine waits on the gallery and on a load, and the page can be gone when it resumes;
    // this reference is tested before the page is used again.
    engine::Ref<ColoringPages::ColoringPageData> held(page);
    if (auto* gallery = Quillmoth::Core::ServiceContainer::GetService<IColoringGallery>()) {
        auto latest = gallery->Latest(page->ID(), page->Category());
        GalleryItem item = co_await latest;
        // An empty id means the gallery has no picture for this page. A picture whose file gives
        // no texture also falls through to the page's own thumbnail.
        if (!item.Id.empty()) {
            if (auto* texture = QXV::Data::FileTextureLoader::LoadTexture(
                    GalleryItem::PathOf(item.UserCompositeData), true,
                    QXV::Data::kThumbnailPixels)) {
                ShowThumbnail(
                    engine::Sprite::Create(texture,
                                           engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                        static_cast<float>(texture->height())),
                                           {0.0f, 0.0f}));
                // Leaves before the label is touched, so a page with a saved picture keeps the
                // label hidden as Setup left it.
                co_return;
            }
        }
    }
    if (!held) co_return;
    if (newLabel) newLabel->SetActive(page->NewPage());
    auto& reference = page->Thumbnail();
    if (auto* sprite = reference.Asset()) {
        ShowThumbnail(sprite);
        co_return;
    }
    auto load = reference.LoadAssetAsync();
    co_await load;
    // Both can change during the wait, so the result is read just when the page is still there and
    // the handle still valid.
    if (held && load.IsValid()) ShowThumbnail(load.Result());
}

}  // namespace QXV::UI::Data

ENGINE_REGISTER(QXV::UI::Data::ColoringContentItemView, QXV::UI::Data::ContentItemView,
                "QXV.UI.Data.ColoringContentItemView",
                t.Field("frameRect", &QXV::UI::Data::ColoringContentItemView::frameRect);
                t.Field("shadowImage", &QXV::UI::Data::ColoringContentItemView::shadowImage);
                t.Field("tapeImages", &QXV::UI::Data::ColoringContentItemView::tapeImages);
                t.Field("tapeColors", &QXV::UI::Data::ColoringContentItemView::tapeColors);
                t.Field("newLabel", &QXV::UI::Data::ColoringContentItemView::newLabel))

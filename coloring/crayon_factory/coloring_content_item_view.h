#pragma once
// The colouring tile: a paper picture held by tape. Its thumbnail is the child's newest saved
// picture of the page, or else the page's own thumbnail.
#include <vector>

#include "coloring/crayon_factory/content_item_view.h"
#include "coloring/stores/coloring_page_data.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace QXV::UI::Data {

class ColoringContentItemView : public ContentItemView {
    ENGINE_OBJECT(ColoringContentItemView, ContentItemView)
public:
    // The base Setup, then the new-item label is hidden.
    void Setup(QXV::Data::IContentData* item, ButtonCallback callback, int index) override;
    // A hand-placed look: a slight tilt, the frame a little lower, the shadow shown and every
    // tape tinted with one colour picked from tapeColors.
    void MakeOrganic();
    // The page's newest saved picture (its composite file) when there is one that loads; else
    // the new-item label as the page is marked, and the page's thumbnail, loaded when needed.
    engine::Routine LoadThumbnail(ColoringPages::ColoringPageData* page);

    engine::Ref<engine::RectTransform> frameRect;
    engine::Ref<engine::Image> shadowImage;
    std::vector<engine::Ref<engine::Image>> tapeImages;
    std::vector<engine::Color> tapeColors;
    engine::Ref<engine::SceneObject> newLabel;

private:
    void ShowThumbnail(engine::Sprite* sprite);
};

}  // namespace QXV::UI::Data

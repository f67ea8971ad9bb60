/*
 * Sizes a backdrop to cover a canvas and finds the image a button shows.
 */
#include "coloring/crayon_factory/screen_backdrop.h"

#include "core/extensions/ui_extensions.h"

namespace Tamblin::Activities::VorboCrayonFactory::Submenu {

void FitBackdrop(engine::RectTransform* backdrop, const engine::RectTransform* canvasRect,
                 float ratio) {
    if (!backdrop || !canvasRect) return;
    const engine::Rect canvas = canvasRect->rect();
    // The width at full canvas height decides the case. At ratio 2.165 a 1920 by 1080 canvas gives
    // 2338.2 by 1080; a 2400 by 1000 one gives only 2165, so 2400 by about 1108.5 is used.
    const float width = canvas.height * ratio;
    if (width < canvas.width)
        UIExtensions::SetRectSize(backdrop, {canvas.width, canvas.width / ratio});
    else
        UIExtensions::SetRectSize(backdrop, {width, canvas.height});
    backdrop->SetAnchoredPosition({0, 0});
}

engine::Image* ButtonImage(const engine::Button* button) {
    if (!button) return nullptr;
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic())) return image;
    return button->GetComponent<engine::Image>();
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Submenu

/*
 * Fits the rectangle's height to its content, up to a limit, at start and whenever AdjustSize is
 * called by its registered name.
 */
#include "ui/widgets/ui_max_size.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/ui/canvas.h"

namespace Tamblin::UI {

void UIMaxSize::AdjustSize() {
    // Pending layout is brought up to date first, so the content size read below is current.
    engine::Canvas::ForceUpdateCanvases();
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    // Without its references there is nothing to measure against.
    if (!own || !contentRect || !canvasScaler) return;
    // With a reference height of 1920 and padding 40 the limit is 1840: content of 600 gives 600,
    // content of 2500 gives 1840.
    const float limit = canvasScaler->referenceResolution().y - 2 * padding;
    own->SetSizeDelta({own->sizeDelta().x, std::min(contentRect->sizeDelta().y, limit)});
}

}  // namespace Tamblin::UI

ENGINE_REGISTER(Tamblin::UI::UIMaxSize, engine::GameBehaviour, "Tamblin.UI.UIMaxSize",
                t.Field("canvasScaler", &Tamblin::UI::UIMaxSize::canvasScaler);
                t.Field("padding", &Tamblin::UI::UIMaxSize::padding);
                t.Field("contentRect", &Tamblin::UI::UIMaxSize::contentRect);
                t.Method("AdjustSize", &Tamblin::UI::UIMaxSize::AdjustSize))

/*
 * Resizes the component's own rectangle so that its width over its height equals the stored ratio.
 * The setters store a changed value and then call UpdateRect, as enabling does; UpdateRect picks
 * the axis to change from the mode and writes the rectangle. The table at the top pairs each mode
 * with its name as text.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

const std::vector<std::pair<AspectRatioFitter::AspectMode, const char*>>&
EnumNames<AspectRatioFitter::AspectMode>::Get() {
    static const std::vector<std::pair<AspectRatioFitter::AspectMode, const char*>> names = {
        {AspectRatioFitter::AspectMode::None, "None"},
        {AspectRatioFitter::AspectMode::WidthControlsHeight, "WidthControlsHeight"},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, "HeightControlsWidth"},
        {AspectRatioFitter::AspectMode::FitInParent, "FitInParent"},
        {AspectRatioFitter::AspectMode::EnvelopeParent, "EnvelopeParent"}};
    return names;
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    if (m_AspectMode == mode) return;
    m_AspectMode = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Clamped before the comparison, so setting 5000 twice gives 1000 both times and the second
    // call returns early. It also keeps zero out of the divisions in UpdateRect.
    ratio = std::clamp(ratio, 0.001f, 1000.0f);
    if (m_AspectRatio == ratio) return;
    m_AspectRatio = ratio;
    UpdateRect();
}

void AspectRatioFitter::OnEnable() {
    UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    // While the component is inactive the setters still store their values, and OnEnable applies
    // them later.
    if (!rect || !isActiveAndEnabled()) return;
    const float r = m_AspectRatio;
    switch (m_AspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / r);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                            rect->rect().height * r);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // With the anchors on the parent's corners, the size delta is the difference from the
            // parent's size, so zero on an axis means filling it.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({0, 0});
            const Vector2 parent = rect->parentSize();
            Vector2 size{0, 0};
            // Too wide a parent for the ratio fits by height, an envelope by width.
            if ((parent.y * r < parent.x) != (m_AspectMode == AspectMode::FitInParent))
                size.y = parent.x / r - parent.y;
            else
                size.x = parent.y * r - parent.x;
            // For a 200 by 100 parent and ratio 1, Fit gives (-100, 0), a 100 by 100 rectangle,
            // and Envelope gives (0, 100), which is 200 by 200.
            rect->SetSizeDelta(size);
            return;
        }
    }
}

}  // namespace engine

ENGINE_REGISTER(engine::AspectRatioFitter, engine::GameBehaviour, "Engine.UI.AspectRatioFitter",
                t.Field("m_AspectMode", &engine::AspectRatioFitter::m_AspectMode);
                t.Field("m_AspectRatio", &engine::AspectRatioFitter::m_AspectRatio))

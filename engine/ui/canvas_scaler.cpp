/*
 * Computes a scale factor from fixed settings, the screen's size or its density, and hands it to
 * the canvas on the same object. Handle calls ComputeScale and touches the canvas only when the
 * result has moved; disabling puts the factor back to 1. Since the canvas's size is the screen's
 * divided by the factor, a larger factor means fewer and bigger units.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/content/field_codec.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ComputeScale() const {
    switch (m_UiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return m_ScaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            const float sw = static_cast<float>(Screen::width()),
                        sh = static_cast<float>(Screen::height());
            const float rw = m_ReferenceResolution.x, rh = m_ReferenceResolution.y;
            switch (m_ScreenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Geometric blend of the two ratios: 0 follows the width, 1 the height.
                    float logW = std::log2(sw / rw), logH = std::log2(sh / rh);
                    // On a 1600 by 600 screen with an 800 by 600 reference the logarithms are 1
                    // and 0, so a match of 0.5 gives 2 to the power 0.5, about 1.41, where a plain
                    // average of the ratios would give 1.5.
                    return std::pow(2.0f, Mathf::Lerp(logW, logH, m_MatchWidthOrHeight));
                }
                case ScreenMatchMode::Expand:
                    // The smaller ratio keeps the canvas at least as large as the reference on
                    // both axes: the same screen gives 1, so 1600 by 600 units.
                    return std::min(sw / rw, sh / rh);
                case ScreenMatchMode::Shrink:
                    // The larger ratio keeps the canvas within the reference: the same screen
                    // gives 2, so 800 by 300 units.
                    return std::max(sw / rw, sh / rh);
            }
            return 1;
        }
        case ScaleMode::ConstantPhysicalSize: {
            float dpi = Screen::dpi();
            // A density of zero would make the scale zero, so the fallback takes its place.
            if (dpi == 0) dpi = m_FallbackScreenDPI;
            float units = 1;
            // Each case sets how many of the unit make one inch.
            switch (m_PhysicalUnit) {
                case Unit::Centimeters:
                    units = 2.54f;
                    break;
                case Unit::Millimeters:
                    units = 25.4f;
                    break;
                case Unit::Inches:
                    units = 1;
                    break;
                case Unit::Points:
                    units = 72;
                    break;
                case Unit::Picas:
                    units = 6;
                    break;
            }
            // Pixels per unit: 96 dots per inch measured in points is 96 / 72, about 1.33.
            return dpi / units;
        }
    }
    return 1;
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    float s = ComputeScale();
    // Without this tolerance the canvas would be placed again on every Update.
    if (std::abs(canvas->scaleFactor() - s) < 5e-6f) return;
    canvas->SetScaleFactor(s);
    canvas->PlaceOnScreen();  // the canvas's size and scale follow at once
}

void CanvasScaler::OnDisable() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

}  // namespace engine

ENGINE_REGISTER(engine::CanvasScaler, engine::GameBehaviour, "Engine.UI.CanvasScaler",
                t.Field("m_UiScaleMode", &engine::CanvasScaler::m_UiScaleMode);
                t.Field("m_ScaleFactor", &engine::CanvasScaler::m_ScaleFactor);
                t.Field("m_ReferenceResolution", &engine::CanvasScaler::m_ReferenceResolution);
                t.Field("m_ScreenMatchMode", &engine::CanvasScaler::m_ScreenMatchMode);
                t.Field("m_MatchWidthOrHeight", &engine::CanvasScaler::m_MatchWidthOrHeight);
                t.Field("m_ReferencePixelsPerUnit",
                        &engine::CanvasScaler::m_ReferencePixelsPerUnit);
                t.Field("m_PhysicalUnit", &engine::CanvasScaler::m_PhysicalUnit);
                t.Field("m_FallbackScreenDPI", &engine::CanvasScaler::m_FallbackScreenDPI))

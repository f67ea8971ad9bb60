/*
 * Holds the settings for a canvas's scale and the hooks that apply them. The setters only store,
 * so a change made while running reaches the canvas at the next Update, through Handle. The scale
 * mode decides which settings matter: the fixed factor, the reference resolution with its match
 * mode, or the physical unit with its fallback density.
 */
#pragma once
// Scales a root canvas to the screen. Re-evaluated when enabled and every Update; it sets the
// canvas's scale factor.
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;

class CanvasScaler : public GameBehaviour {
    ENGINE_OBJECT(CanvasScaler, GameBehaviour)
public:
    enum class ScaleMode {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2
    };
    // How the width and height ratios become one factor: blended, the smaller one, or the larger
    // one.
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode m) { m_UiScaleMode = m; }
    float scaleFactor() const { return m_ScaleFactor; }
    // Has the same floor of 0.01 as the canvas's own setter.
    void SetScaleFactor(float f) { m_ScaleFactor = f < 0.01f ? 0.01f : f; }
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& r) { m_ReferenceResolution = r; }
    ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { m_ScreenMatchMode = m; }
    float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float v) { m_MatchWidthOrHeight = v; }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    Unit physicalUnit() const { return m_PhysicalUnit; }
    void SetPhysicalUnit(Unit u) { m_PhysicalUnit = u; }
    float fallbackScreenDPI() const { return m_FallbackScreenDPI; }

    // The scale this scaler gives its canvas for the current screen.
    float ComputeScale() const;

    void OnEnable() override { Handle(); }
    // Polled, so a resized screen is picked up without any notification.
    void Update() override { Handle(); }
    void OnDisable() override;

private:
    void Handle();

    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    // Read by ConstantPixelSize alone.
    float m_ScaleFactor = 1;
    Vector2 m_ReferenceResolution{800, 600};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Read only with MatchWidthOrHeight; the default follows the width.
    float m_MatchWidthOrHeight = 0;
    // Plays no part in ComputeScale.
    float m_ReferencePixelsPerUnit = 100;
    Unit m_PhysicalUnit = Unit::Points;
    // Dots per inch, used when the screen reports 0.
    float m_FallbackScreenDPI = 96;
};

}  // namespace engine

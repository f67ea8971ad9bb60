/*
 * Builds a one-pixel-high texture of shades, shows it as a sprite and turns the slider's value
 * into one of its pixels. SetupColor and SetupGrayScale choose three key colours and hand them to
 * SetupSlider, which rebuilds the strip and reports the shade now under the handle. Slider
 * movement reports through the same ColorFromSlider lookup.
 */
#include "coloring/screen/color_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_fields.h"
#include "engine/content/assets.h"
#include "engine/content/field_codec.h"
#include "engine/render/sprite.h"

namespace QXV::UI::Coloring {

namespace {
// How far the end shades move towards white or black: a channel of 0.5 becomes 0.9 at the light
// end and 0.1 at the dark end.
constexpr float kShade = 0.8f;
}

void ColorSlider::Awake() {
    ColorPicked.Add([this](const engine::Color& c) { UpdateSliderHandle(c); });
    ListenToSlider();
}

void ColorSlider::Configure(engine::Slider* slider, engine::Image* view, int cells,
                            engine::AnimationCurve curve) {
    _colorSlider = slider;
    _colorSliderView = view;
    _sliderColors = cells;
    _gradientCurve = std::move(curve);
    ListenToSlider();
}

void ColorSlider::ListenToSlider() {
    engine::Slider* slider = _colorSlider.get();
    // Both Awake and Configure come here, so the check keeps one slider from getting two listeners
    // and reporting each move twice.
    if (!slider || listened_.get() == slider) return;
    listened_ = slider;
    engine::Ref<ColorSlider> self(this);
    engine::Ref<engine::Slider> source(slider);
    slider->onValueChanged().AddListener([self, source](float value) {
        // Only while this is still the slider it shows.
        if (self && self->listened_ == source) self->OnSliderChanged(value);
    });
}

void ColorSlider::SetupColor(const engine::Color& c) {
    const engine::Color white(1, 1, 1, 1);
    const engine::Color black(0, 0, 0, 1);
    SetupSlider(c + (white - c) * kShade, c, c + (black - c) * kShade);
}

void ColorSlider::SetupGrayScale() {
    SetupSlider(engine::Color(1, 1, 1, 1), engine::Color(0.5f, 0.5f, 0.5f, 1),
                engine::Color(0, 0, 0, 1));
}

void ColorSlider::SetupSlider(const engine::Color& c1, const engine::Color& c2,
                              const engine::Color& c3) {
    // At least one column, so the texture is never empty and the divisions by fn are never by
    // zero.
    const int n = std::max(_sliderColors, 1);
    auto texture = std::make_shared<engine::Texture2D>(n, 1);
    const int half = n / 2;
    const auto fn = static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const auto fi = static_cast<float>(i);
        if (i < half) {
            // The curve may overshoot 0 to 1; clamping keeps the blend between its two key
            // colours.
            const float a = std::clamp(_gradientCurve.Evaluate(fi / fn), 0.0f, 1.0f);
            texture->SetPixel(i, 0, c1 + (c2 - c1) * a);
        } else {
            // With n = 4 and the identity curve, columns 2 and 3 read 0 and 0.5, so the strip ends
            // halfway from c2 to c3.
            const float a = std::clamp(_gradientCurve.Evaluate(2 * fi / fn - 1), 0.0f, 1.0f);
            texture->SetPixel(i, 0, c2 + (c3 - c2) * a);
        }
    }
    // Point filtering keeps hard edges between the cells instead of blending neighbours.
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->Apply();

    // The old strip goes with its sprite; the view shows the new one first.
    engine::Sprite* previous = sprite_.get();
    engine::Sprite* sprite =
        engine::Sprite::Create(texture.get(), engine::Rect(0, 0, fn, 1), engine::Vector2(0, 0));
    sprite_ = sprite;
    if (auto* view = _colorSliderView.get()) view->SetSprite(sprite);
    if (previous) engine::AssetStore::Current().Free(previous);
    // The old texture is released only here, after the sprite made from it has been freed. This
    // must also come before the event below, since ColorFromSlider reads this field.
    colorSliderTexture_ = std::move(texture);

    if (!ColorPicked.Empty()) ColorPicked(ColorFromSlider());
}

engine::Color ColorSlider::ColorFromSlider() const {
    const engine::Texture2D* texture = colorSliderTexture_.get();
    if (!texture) return engine::Color();
    const float value = _colorSlider ? _colorSlider->value() : 0.0f;
    // With 5 cells, a value of 0.5 gives 2.5 and so column 2, the plain colour. A value of 1 gives
    // column 5, one past the end.
    const int column = static_cast<int>(std::floor(value * static_cast<float>(texture->width())));
    return texture->GetPixel(column, 0);
}

void ColorSlider::OnSliderChanged(float) {
    if (!ColorPicked.Empty()) ColorPicked(ColorFromSlider());
}

void ColorSlider::OnDestroy() {
    if (auto* sprite = sprite_.get()) engine::AssetStore::Current().Free(sprite);
}

}  // namespace QXV::UI::Coloring

ENGINE_REGISTER(QXV::UI::Coloring::ColorSlider, engine::GameBehaviour,
                "QXV.UI.Coloring.ColorSlider",
                t.Field("sliderColors", &QXV::UI::Coloring::ColorSlider::_sliderColors);
                t.Field("colorSlider", &QXV::UI::Coloring::ColorSlider::_colorSlider);
                t.Field("colorSliderView", &QXV::UI::Coloring::ColorSlider::_colorSliderView);
                t.Field("gradientCurve", &QXV::UI::Coloring::ColorSlider::_gradientCurve))

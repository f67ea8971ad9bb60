#pragma once
// Shades of one colour on a slider: a strip of `sliderColors` cells running from a light tint
// through the colour to a dark shade, blended by `gradientCurve` within each half. The shade
// under the handle is reported through ColorPicked whenever the strip is rebuilt or the handle
// moves. The slider is expected to run from 0 to 1: its value picks the cell at value x width.
//
// The halves are read asymmetrically, as the strip has always been built: the first half reads
// the curve at i / n, the second at 2i / n - 1 (below 0 for odd n, where the curve's own value
// there applies). With n = 5 and the identity curve the cells are c1, c1 + 0.2 (c2 - c1), c2,
// c2 + 0.2 (c3 - c2), c2 + 0.6 (c3 - c2).
#include <memory>

#include "engine/animation/animation_curve.h"
#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/render/texture2d.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace QXV::UI::Coloring {

class ColorSlider : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorSlider, engine::GameBehaviour)
public:
    // Subscribers take the picked shade. The slider adds an empty handler of its own when it is
    // created, so the event is raised from then on.
    engine::Event<engine::Color> ColorPicked;

    // Light = c + (white - c) x 0.8, c, dark = c + (black - c) x 0.8, on all four channels (so
    // the dark end keeps the light end's alpha).
    void SetupColor(const engine::Color& color);
    // White, mid grey, black.
    void SetupGrayScale();
    // The strip's pixel under the handle (the last cell past the end).
    engine::Color ColorFromSlider() const;
    void OnSliderChanged(float value);

    engine::Texture2D* colorSliderTexture() const { return colorSliderTexture_.get(); }
    engine::Slider* colorSlider() const { return _colorSlider.get(); }
    engine::Image* colorSliderView() const { return _colorSliderView.get(); }
    int sliderColors() const { return _sliderColors; }

    // Scene references and settings, for code that builds the slider.
    void Configure(engine::Slider* slider, engine::Image* view, int cells,
                   engine::AnimationCurve curve);

    void Awake() override;
    void OnDestroy() override;

private:
    void SetupSlider(const engine::Color& c1, const engine::Color& c2, const engine::Color& c3);
    void UpdateSliderHandle(const engine::Color&) {}
    void ListenToSlider();

    int _sliderColors = 5;
    engine::Ref<engine::Slider> _colorSlider;
    engine::Ref<engine::Image> _colorSliderView;
    engine::AnimationCurve _gradientCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::shared_ptr<engine::Texture2D> colorSliderTexture_;
    engine::Ref<engine::Sprite> sprite_;
    engine::Ref<engine::Slider> listened_;
};

}  // namespace QXV::UI::Coloring

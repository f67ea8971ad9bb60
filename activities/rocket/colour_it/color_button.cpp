/*
 * Keeps one palette entry's look in step with its stored colour config and selection flag.
 * SetColor stores the config and tints the image but leaves the border and ring as they were; they
 * pick up the new config at the next UpdateSelectedVisual, which SetIsSelected calls.
 */
#include "activities/rocket/colour_it/color_button.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Tamblin::Activities::Rocket::ColorIt {

engine::Color ColorButton::Color() const {
    return _image ? _image->color() : engine::Color::white();
}

void ColorButton::SetIsSelected(bool selected) {
    _isSelected = selected;
    UpdateSelectedVisual();
}

void ColorButton::SetColor(const ColorConfig& colorConfig) {
    _colorConfig = colorConfig;
    if (_image) _image->SetColor(colorConfig.color);
}

void ColorButton::SetParts(engine::Button* button, engine::Image* image,
                           engine::SceneObject* border, engine::SceneObject* innerRing) {
    _button = button;
    _image = image;
    _selectedBorder = border;
    _selectedInnerRing = innerRing;
}

void ColorButton::ResolveComponents() {
    // A found image is kept and a missing one is looked for again on each visual update, so parts
    // handed over after Awake still get theirs.
    if (!_selectedBorderVisuals && _selectedBorder)
        _selectedBorderVisuals = _selectedBorder->GetComponent<engine::Image>();
    if (!_selectedInnerRingVisuals && _selectedInnerRing)
        _selectedInnerRingVisuals = _selectedInnerRing->GetComponent<engine::Image>();
}

void ColorButton::UpdateSelectedVisual() {
    ResolveComponents();
    if (auto* border = _selectedBorder.get()) border->SetActive(_isSelected);
    if (auto* ring = _selectedInnerRing.get()) ring->SetActive(_isSelected);
    if (auto* ring = _selectedInnerRingVisuals.get()) ring->SetColor(engine::Color::white());
    if (auto* border = _selectedBorderVisuals.get()) border->SetColor(_colorConfig.selectedColor);
    // The rest overrides the ring for white colours. Unselected, the border is off and the ring is
    // on in 0.764706 grey; selected, the border is on and the ring takes the colour itself.
    if (!_colorConfig.IsWhite) return;
    if (auto* ring = _selectedInnerRing.get()) ring->SetActive(true);
    if (auto* ring = _selectedInnerRingVisuals.get())
        ring->SetColor(_isSelected ? _colorConfig.color : kUnselectedWhiteRing);
}

// The colour config is not registered as a field, so it has to come through SetColor.
ENGINE_REGISTER(ColorButton, engine::GameBehaviour, "Tamblin.Activities.Rocket.ColorIt.ColorButton",
                t.Field("_button", &ColorButton::_button);
                t.Field("_selectedBorder", &ColorButton::_selectedBorder);
                t.Field("_selectedInnerRing", &ColorButton::_selectedInnerRing);
                t.Field("_image", &ColorButton::_image))

}  // namespace Tamblin::Activities::Rocket::ColorIt

#pragma once
// One colour of the painting view's palette: the colour's image, and a border and an inner ring
// that show which colour is chosen. A white colour always shows its ring, so it stands out on a
// white page.
#include "coloring/painting/color_config.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Tamblin::Activities::Rocket::ColorIt {

class ColorButton : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorButton, engine::GameBehaviour)
public:
    using ColorConfig = ::Game::Levels::Activities::Activities::Shared::Scripts::ColorConfig;

    // The inner ring of a white colour that is not chosen.
    static constexpr engine::Color kUnselectedWhiteRing{0.764706f, 0.764706f, 0.764706f, 1};

    void Awake() override { ResolveComponents(); }

    engine::Button* Button() const { return _button.get(); }
    engine::Image* Visual() const { return _image.get(); }
    engine::Color Color() const;
    const ColorConfig& Config() const { return _colorConfig; }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);

    void SetColor(const ColorConfig& colorConfig);
    void UpdateSelectedVisual();

    // For buttons built in code (before Awake).
    void SetParts(engine::Button* button, engine::Image* image, engine::SceneObject* border,
                  engine::SceneObject* innerRing);

private:
    void ResolveComponents();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _selectedBorder;
    engine::Ref<engine::SceneObject> _selectedInnerRing;
    engine::Ref<engine::Image> _image;
    bool _isSelected = false;
    ColorConfig _colorConfig;
    engine::Ref<engine::Image> _selectedBorderVisuals;
    engine::Ref<engine::Image> _selectedInnerRingVisuals;
};

}  // namespace Tamblin::Activities::Rocket::ColorIt

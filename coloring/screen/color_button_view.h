#pragma once
// One button of the colouring toolbar's palette or of its pattern and stamp rows: the tappable
// face, its decoration layers and selection mark, the magic-colour and skin-tone faces, and, on
// the skin-tone button, the panel and the back button that swap while the skin-tone palette is
// open. The toolbar sets the views up; a button template carries its view in ColorSwitchView.
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace QXV::UI::Coloring {

class ColorButtonView : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorButtonView, engine::GameBehaviour)
public:
    // The face's button (on the face's object), or null.
    engine::Button* FaceButton() const;

    engine::Ref<engine::Image> SelectedImage;
    engine::Ref<engine::Image> ColorImage;
    engine::Ref<engine::Image> ColorBaseShadow;
    engine::Ref<engine::Image> ColorShadow;
    engine::Ref<engine::Image> ColorLight;
    engine::Ref<engine::Image> ColorRainbow;
    engine::Ref<engine::Image> ColorSkinTone;
    engine::Ref<engine::SceneObject> ColorPanel;
    engine::Ref<engine::Button> BackButton;
    bool MagicColor = false;
    bool SkinTone = false;
};

class ColorSwitchView : public engine::GameBehaviour {
    ENGINE_OBJECT(ColorSwitchView, engine::GameBehaviour)
public:
    engine::Ref<ColorButtonView> ButtonView;
};

}  // namespace QXV::UI::Coloring

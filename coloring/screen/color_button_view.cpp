/*
 * Finds the button on a swatch's face and registers both view types, so that their references and
 * flags can be filled from content. ColorSwitchView adds no behaviour and only points to a
 * ColorButtonView.
 */
#include "coloring/screen/color_button_view.h"

#include "engine/content/field_codec.h"

namespace QXV::UI::Coloring {

// The lookup runs on the object carrying ColorImage at each call and nothing is stored, so
// assigning another ColorImage takes effect at once. The result is null when either the image or
// its button component is missing.
engine::Button* ColorButtonView::FaceButton() const {
    return ColorImage ? ColorImage->sceneObject()->GetComponent<engine::Button>() : nullptr;
}

}  // namespace QXV::UI::Coloring

using QXV::UI::Coloring::ColorButtonView;
using QXV::UI::Coloring::ColorSwitchView;

ENGINE_REGISTER(ColorButtonView, engine::GameBehaviour, "QXV.UI.Coloring.ColorButtonView",
                t.Field("SelectedImage", &ColorButtonView::SelectedImage);
                t.Field("ColorImage", &ColorButtonView::ColorImage);
                t.Field("ColorBaseShadow", &ColorButtonView::ColorBaseShadow);
                t.Field("ColorShadow", &ColorButtonView::ColorShadow);
                t.Field("ColorLight", &ColorButtonView::ColorLight);
                t.Field("ColorRainbow", &ColorButtonView::ColorRainbow);
                t.Field("ColorSkinTone", &ColorButtonView::ColorSkinTone);
                t.Field("ColorPanel", &ColorButtonView::ColorPanel);
                t.Field("BackButton", &ColorButtonView::BackButton);
                t.Field("MagicColor", &ColorButtonView::MagicColor);
                t.Field("SkinTone", &ColorButtonView::SkinTone))

ENGINE_REGISTER(ColorSwitchView, engine::GameBehaviour, "QXV.UI.Coloring.ColorSwitchView",
                t.Field("ButtonView", &ColorSwitchView::ButtonView))

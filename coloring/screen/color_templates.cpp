/*
 * Registers the palette asset and the small structs it is made of, so that the colours and sprites
 * can be loaded from content. The structs are held by value inside ColorTemplates, while the
 * sprites are references. The only logic here is the text form of a solid colour, which is simply
 * that of its Color.
 */
#include "coloring/screen/color_templates.h"

#include "engine/content/field_codec.h"

namespace QXV::UI::Coloring {

std::string SolidColorTemplate::ToString() const {
    return Color.ToString();
}

}  // namespace QXV::UI::Coloring

using QXV::UI::Coloring::ColorTemplates;
using QXV::UI::Coloring::MagicColorTemplate;
using QXV::UI::Coloring::SkinToneColorTemplate;
using QXV::UI::Coloring::SolidColorTemplate;

// The three structs are registered with void as their base because they are plain values, unlike
// ColorTemplates, which is a ConfigAsset.
ENGINE_REGISTER(SolidColorTemplate, void, "QXV.UI.Coloring.SolidColorTemplate",
                t.Field("Color", &SolidColorTemplate::Color))

ENGINE_REGISTER(MagicColorTemplate, void, "QXV.UI.Coloring.MagicColorTemplate",
                t.Field("rainbowSprite", &MagicColorTemplate::rainbowSprite))

ENGINE_REGISTER(SkinToneColorTemplate, void, "QXV.UI.Coloring.SkinToneColorTemplate",
                t.Field("skinToneSprite", &SkinToneColorTemplate::skinToneSprite);
                t.Field("skinTonesBackButtonSprite",
                        &SkinToneColorTemplate::skinTonesBackButtonSprite))

ENGINE_REGISTER(ColorTemplates, engine::ConfigAsset, "QXV.UI.Coloring.ColorTemplates",
                t.Field("Colors", &ColorTemplates::Colors);
                t.Field("SkinTones", &ColorTemplates::SkinTones);
                t.Field("MagicColor", &ColorTemplates::MagicColor);
                t.Field("SkinToneColor", &ColorTemplates::SkinToneColor);
                t.Field("LightOverlayImage", &ColorTemplates::LightOverlayImage);
                t.Field("ColorShadows", &ColorTemplates::ColorShadows);
                t.Field("BaseColorShadows", &ColorTemplates::BaseColorShadows))

#pragma once
// The colouring toolbar's palette: one colour per palette position, the skin tone of each
// position (read while the skin-tone palette is open), the faces of the magic-colour and
// skin-tone buttons and the decoration sprites laid over and under every swatch.
#include <string>
#include <vector>

#include "engine/content/config_asset.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"

namespace QXV::UI::Coloring {

struct SolidColorTemplate {
    ENGINE_STRUCT(SolidColorTemplate)
public:
    engine::Color Color;
    std::string ToString() const;
};

struct MagicColorTemplate {
    ENGINE_STRUCT(MagicColorTemplate)
public:
    engine::Ref<engine::Sprite> rainbowSprite;
};

struct SkinToneColorTemplate {
    ENGINE_STRUCT(SkinToneColorTemplate)
public:
    engine::Ref<engine::Sprite> skinToneSprite;
    engine::Ref<engine::Sprite> skinTonesBackButtonSprite;
};

class ColorTemplates : public engine::ConfigAsset {
    ENGINE_OBJECT(ColorTemplates, engine::ConfigAsset)
public:
    static constexpr const char* assetPath = "Coloring/ScriptableObjects/ColorTemplates";

    std::vector<SolidColorTemplate> Colors;
    // Needs an entry for every palette position.
    std::vector<SolidColorTemplate> SkinTones;
    MagicColorTemplate MagicColor;
    SkinToneColorTemplate SkinToneColor;
    engine::Ref<engine::Sprite> LightOverlayImage;
    engine::Ref<engine::Sprite> ColorShadows;
    engine::Ref<engine::Sprite> BaseColorShadows;
};

}  // namespace QXV::UI::Coloring

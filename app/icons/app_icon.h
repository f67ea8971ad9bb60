#pragma once
// One icon of an asset catalog of app icons: its size in points, device family, pixel density and
// file name, as the catalog's description records them.
#include <optional>
#include <string>

#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace Quillmoth::AppIcons {

enum class Idiom { IPhone = 0, IPad = 1, Universal = 2, Marketing = 3 };
enum class Scale { Original = 1, Double = 2, Triple = 3 };

class AppIcon {
public:
    // `width` and `height` are points; the file is the texture's name plus ".png".
    AppIcon(const engine::Texture2D& texture, float width, float height, Idiom idiom, Scale scale,
            std::optional<std::string> platform = std::nullopt);

    // "ios-marketing" for Marketing, else the idiom's name in lower case.
    std::string GetIdiom() const;
    // "1x", "2x" or "3x".
    std::string GetScale() const;

    engine::Vector2 size;
    std::string fileName;
    std::optional<std::string> platform;
    Idiom idiom;
    Scale scale;
};

}  // namespace Quillmoth::AppIcons

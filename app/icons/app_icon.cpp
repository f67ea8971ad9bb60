#include "app/icons/app_icon.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quillmoth::AppIcons {

AppIcon::AppIcon(const engine::Texture2D& texture, float width, float height, Idiom iconIdiom,
                 Scale iconScale, std::optional<std::string> iconPlatform)
    : size(width, height),
      fileName(texture.name() + ".png"),
      platform(std::move(iconPlatform)),
      idiom(iconIdiom),
      scale(iconScale) {}

std::string AppIcon::GetIdiom() const {
    switch (idiom) {
        case Idiom::IPhone:
            return "iphone";
        case Idiom::IPad:
            return "ipad";
        case Idiom::Universal:
            return "universal";
        case Idiom::Marketing:
            return "ios-marketing";
    }
    throw std::invalid_argument(fmt::format("Unknown idiom {0}", static_cast<int>(idiom)));
}

std::string AppIcon::GetScale() const {
    return fmt::format("{0}x", static_cast<int>(scale));
}

}  // namespace Quillmoth::AppIcons

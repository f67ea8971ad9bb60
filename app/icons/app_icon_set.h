#pragma once
// The icons one app icon needs on iOS, all scaled from one 1024-pixel store image. Each texture
// accessor makes a new texture (owned by the caller) named after the store image plus its
// suffix; each icon accessor describes that texture. Without a store image every texture and
// icon is nothing.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/icons/app_icon.h"
#include "app/icons/icon_export_settings.h"
#include "engine/core/object.h"
#include "engine/core/type_info.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2d.h"

namespace Quillmoth::AppIcons {

// One row of the icon table.
struct AppIconRow {
    std::string_view suffix;
    int pixels;
    float points;
    Idiom idiom;
    Scale scale;
};

class AppIconSet {
    ENGINE_STRUCT(AppIconSet)
public:
    // In the order of Textures and Sizes. (The iPad notification suffixes are singular, the
    // iPhone ones plural.)
    static constexpr std::array<AppIconRow, 18> Table{{
        {"-Store-1024", 1024, 1024, Idiom::Marketing, Scale::Original},
        {"-iPad-76", 76, 76, Idiom::IPad, Scale::Original},
        {"-iPad-152", 152, 76, Idiom::IPad, Scale::Double},
        {"-iPad-167", 167, 83.5f, Idiom::IPad, Scale::Double},
        {"-iPad-Spotlight-40", 40, 40, Idiom::IPad, Scale::Original},
        {"-iPad-Spotlight-80", 80, 40, Idiom::IPad, Scale::Double},
        {"-iPad-Settings-29", 29, 29, Idiom::IPad, Scale::Original},
        {"-iPad-Settings-58", 58, 29, Idiom::IPad, Scale::Double},
        {"-iPad-Notification-20", 20, 20, Idiom::IPad, Scale::Original},
        {"-iPad-Notification-40", 40, 20, Idiom::IPad, Scale::Double},
        {"-iPhone-120", 120, 60, Idiom::IPhone, Scale::Double},
        {"-iPhone-180", 180, 60, Idiom::IPhone, Scale::Triple},
        {"-iPhone-Spotlight-80", 80, 40, Idiom::IPhone, Scale::Double},
        {"-iPhone-Spotlight-120", 120, 40, Idiom::IPhone, Scale::Triple},
        {"-iPhone-Settings-58", 58, 29, Idiom::IPhone, Scale::Double},
        {"-iPhone-Settings-87", 87, 29, Idiom::IPhone, Scale::Triple},
        {"-iPhone-Notifications-40", 40, 20, Idiom::IPhone, Scale::Double},
        {"-iPhone-Notifications-60", 60, 20, Idiom::IPhone, Scale::Triple},
    }};

    using TexturePtr = std::unique_ptr<engine::Texture2D>;

    TexturePtr AppStoreTexture() const { return TextureAt(0); }
    TexturePtr IPad76x76Texture() const { return TextureAt(1); }
    TexturePtr IPad152x152Texture() const { return TextureAt(2); }
    TexturePtr IPadPro167x167Texture() const { return TextureAt(3); }
    TexturePtr IPadSpotlight40x40Texture() const { return TextureAt(4); }
    TexturePtr IPadSpotlight80x80Texture() const { return TextureAt(5); }
    TexturePtr IPadSettings29x29Texture() const { return TextureAt(6); }
    TexturePtr IPadSettings58x58Texture() const { return TextureAt(7); }
    TexturePtr IPadNotifications20x20Texture() const { return TextureAt(8); }
    TexturePtr IPadNotifications40x40Texture() const { return TextureAt(9); }
    TexturePtr IPhone120x120Texture() const { return TextureAt(10); }
    TexturePtr IPhone180x180Texture() const { return TextureAt(11); }
    TexturePtr IPhoneSpotlight80x80Texture() const { return TextureAt(12); }
    TexturePtr IPhoneSpotlight120x120Texture() const { return TextureAt(13); }
    TexturePtr IPhoneSettings58x58Texture() const { return TextureAt(14); }
    TexturePtr IPhoneSettings87x87Texture() const { return TextureAt(15); }
    TexturePtr IPhoneNotifications40x40Texture() const { return TextureAt(16); }
    TexturePtr IPhoneNotifications60x60Texture() const { return TextureAt(17); }

    std::optional<AppIcon> AppStoreIcon() const { return IconAt(0); }
    std::optional<AppIcon> IPad76x76Icon() const { return IconAt(1); }
    std::optional<AppIcon> IPad152x152Icon() const { return IconAt(2); }
    std::optional<AppIcon> IPadPro167x167Icon() const { return IconAt(3); }
    std::optional<AppIcon> IPadSpotlight40x40Icon() const { return IconAt(4); }
    std::optional<AppIcon> IPadSpotlight80x80Icon() const { return IconAt(5); }
    std::optional<AppIcon> IPadSettings29x29Icon() const { return IconAt(6); }
    std::optional<AppIcon> IPadSettings58x58Icon() const { return IconAt(7); }
    std::optional<AppIcon> IPadNotifications20x20Icon() const { return IconAt(8); }
    std::optional<AppIcon> IPadNotifications40x40Icon() const { return IconAt(9); }
    std::optional<AppIcon> IPhone120x120Icon() const { return IconAt(10); }
    std::optional<AppIcon> IPhone180x180Icon() const { return IconAt(11); }
    std::optional<AppIcon> IPhoneSpotlight80x80Icon() const { return IconAt(12); }
    std::optional<AppIcon> IPhoneSpotlight120x120Icon() const { return IconAt(13); }
    std::optional<AppIcon> IPhoneSettings58x58Icon() const { return IconAt(14); }
    std::optional<AppIcon> IPhoneSettings87x87Icon() const { return IconAt(15); }
    std::optional<AppIcon> IPhoneNotifications40x40Icon() const { return IconAt(16); }
    std::optional<AppIcon> IPhoneNotifications60x60Icon() const { return IconAt(17); }

    // The 18 textures in table order (each null without a store image).
    std::vector<TexturePtr> Textures() const;
    // The 18 sizes in points, in table order.
    std::vector<engine::Vector2> Sizes() const;

    // The store image scaled to width × height with Settings.FilterMode and named `name`;
    // nothing without a store image.
    TexturePtr GetDefaultTexture(const std::string& name, int width, int height) const;

    std::string name;
    IconExportSettings Settings;
    engine::Ref<engine::Texture2D> appStore;

private:
    TexturePtr TextureAt(std::size_t row) const;
    std::optional<AppIcon> IconAt(std::size_t row) const;
};

}  // namespace Quillmoth::AppIcons

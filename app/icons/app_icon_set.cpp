#include "app/icons/app_icon_set.h"

#include "app/icons/app_icon_catalog.h"
#include "app/icons/texture_scaler.h"
#include "engine/content/field_codec.h"

namespace Quillmoth::AppIcons {

AppIconSet::TexturePtr AppIconSet::GetDefaultTexture(const std::string& textureName, int width,
                                                     int height) const {
    if (!appStore) return nullptr;
    auto texture = TextureScaler::ScaleTexture(*appStore, width, height, Settings.FilterMode);
    texture->SetName(textureName);
    return texture;
}

AppIconSet::TexturePtr AppIconSet::TextureAt(std::size_t row) const {
    if (!appStore) return nullptr;
    const AppIconRow& entry = Table[row];
    return GetDefaultTexture(appStore->name() + std::string(entry.suffix), entry.pixels,
                             entry.pixels);
}

std::optional<AppIcon> AppIconSet::IconAt(std::size_t row) const {
    TexturePtr texture = TextureAt(row);
    if (!texture) return std::nullopt;
    const AppIconRow& entry = Table[row];
    return AppIcon(*texture, entry.points, entry.points, entry.idiom, entry.scale);
}

std::vector<AppIconSet::TexturePtr> AppIconSet::Textures() const {
    std::vector<TexturePtr> textures;
    for (std::size_t row = 0; row < Table.size(); ++row) textures.push_back(TextureAt(row));
    return textures;
}

std::vector<engine::Vector2> AppIconSet::Sizes() const {
    std::vector<engine::Vector2> sizes;
    for (const AppIconRow& entry : Table) sizes.emplace_back(entry.points, entry.points);
    return sizes;
}

}  // namespace Quillmoth::AppIcons

ENGINE_REGISTER(Quillmoth::AppIcons::IconExportSettings, void,
                "Quillmoth.AppIcons.IconExportSettings",
                t.Field("BackgroundColor",
                        &Quillmoth::AppIcons::IconExportSettings::BackgroundColor);
                t.Field("FillPercentage", &Quillmoth::AppIcons::IconExportSettings::FillPercentage);
                t.Field("FilterMode", &Quillmoth::AppIcons::IconExportSettings::FilterMode);
                t.Field("ScaleMode", &Quillmoth::AppIcons::IconExportSettings::ScaleMode))
ENGINE_REGISTER(Quillmoth::AppIcons::AppIconSet, void, "Quillmoth.AppIcons.AppIconSet",
                t.Field("name", &Quillmoth::AppIcons::AppIconSet::name);
                t.Field("Settings", &Quillmoth::AppIcons::AppIconSet::Settings);
                t.Field("appStore", &Quillmoth::AppIcons::AppIconSet::appStore))
ENGINE_REGISTER(Quillmoth::AppIcons::AppIconCatalog, engine::ConfigAsset,
                "Quillmoth.AppIcons.AppIconCatalog",
                t.Field("icons", &Quillmoth::AppIcons::AppIconCatalog::icons))

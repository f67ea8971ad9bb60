#include "app/icons/alternate_icons_demo.h"

#include "app/icons/alternate_icons.h"
#include "engine/content/field_codec.h"

namespace Quillmoth::AppIcons {

void AlternateIconsDemo::GetSupportsAlternateIcons() {
    supportsAlternateIcons = iOS::AppIconCatalog::SupportsAlternateIcons() ? "True" : "False";
}

void AlternateIconsDemo::GetAlternateIconName() {
    alternateIconName = iOS::AppIconCatalog::AlternateIconName().value_or("(null)");
}

void AlternateIconsDemo::ChangeIcon(const std::string& iconName) {
    iOS::AppIconCatalog::SetAlternateIconName(iconName);
}

void AlternateIconsDemo::ChangeIconToDefault() {
    iOS::AppIconCatalog::SetAlternateIconName(std::nullopt);
}

void AlternateIconsDemo::Update() {
    if (!statusText) return;
    statusText->SetText("supportsAlternateIcons = " + supportsAlternateIcons +
                        "\nalternateIconName = " + alternateIconName);
}

}  // namespace Quillmoth::AppIcons

ENGINE_REGISTER(Quillmoth::AppIcons::AlternateIconsDemo, engine::GameBehaviour,
                "Quillmoth.AppIcons.AlternateIconsDemo",
                t.Field("statusText", &Quillmoth::AppIcons::AlternateIconsDemo::statusText);
                t.Method("GetSupportsAlternateIcons",
                         &Quillmoth::AppIcons::AlternateIconsDemo::GetSupportsAlternateIcons);
                t.Method("GetAlternateIconName",
                         &Quillmoth::AppIcons::AlternateIconsDemo::GetAlternateIconName);
                t.Method("ChangeIcon", &Quillmoth::AppIcons::AlternateIconsDemo::ChangeIcon);
                t.Method("ChangeIconToDefault",
                         &Quillmoth::AppIcons::AlternateIconsDemo::ChangeIconToDefault))

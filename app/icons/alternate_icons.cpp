#include "app/icons/alternate_icons.h"

#include "engine/log/log.h"

namespace Quillmoth::AppIcons::iOS {

bool AppIconCatalog::SupportsAlternateIcons() {
    engine::Debug::Log("SupportsAlternateIcons is not supported on this device.");
    return false;
}

std::optional<std::string> AppIconCatalog::AlternateIconName() {
    engine::Debug::Log("AlternateIconName is not supported on this device.");
    return std::string();
}

void AppIconCatalog::SetAlternateIconName(const std::optional<std::string>& /*iconName*/) {
    engine::Debug::Log("SetAlternateIconName is not supported on this device.");
}

}  // namespace Quillmoth::AppIcons::iOS

#pragma once
// The alternate home-screen icons of the other mobile platform. This build runs on Android,
// which has none: each call logs that it is not supported.
#include <optional>
#include <string>

namespace Quillmoth::AppIcons::iOS {

class AppIconCatalog {
public:
    AppIconCatalog() = delete;

    // False.
    static bool SupportsAlternateIcons();
    // The active alternate icon, nothing for the primary one; here always the empty text.
    static std::optional<std::string> AlternateIconName();
    // Nothing: back to the primary icon.
    static void SetAlternateIconName(const std::optional<std::string>& iconName);
};

}  // namespace Quillmoth::AppIcons::iOS

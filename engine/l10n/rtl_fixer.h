#pragma once
// Right-to-left text prepared for a renderer that lays out left to right; the rule is stated at
// LocalizationManager::ApplyRTLfix, which is the public form.
#include <string>
#include <string_view>

namespace engine {

std::string FixRightToLeft(std::string_view text, int maxLineLength, bool ignoreNumbers);

}  // namespace engine

#include "core/color_log.h"

#include <cctype>

#include <fmt/format.h>

#include "core/enum_name.h"
#include "engine/log/log.h"

namespace Tamblin {

std::string ColorLog::Colored(std::string_view message, Color color) {
    std::string name = Quillmoth::Core::EnumName(color);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fmt::format("<color={}>{}</color>", name, message);
}

void ColorLog::Log(std::string_view message, Color color) { engine::Debug::Log(Colored(message, color)); }
void ColorLog::Warn(std::string_view message, Color color) { engine::Debug::LogWarning(Colored(message, color)); }
void ColorLog::Error(std::string_view message, Color color) { engine::Debug::LogError(Colored(message, color)); }

}  // namespace Tamblin

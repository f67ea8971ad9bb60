/*
 * Wraps a message in a colour tag and sends it to the engine log at the matching severity.
 */
#include "core/util/color_log.h"

#include <fmt/format.h>

#include "core/util/enum_name.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"

namespace Tamblin {

std::string ColorLog::Colored(std::string_view message, Color color) {
    // Color::DarkBlue becomes "darkblue"; a value that names no enumerator becomes its number.
    std::string name = engine::Ascii::ToLower(Quillmoth::Core::EnumName(color));
    // The message is an argument, not the format string, so braces in it print as they are.
    return fmt::format("<color={}>{}</color>", name, message);
}

void ColorLog::Log(std::string_view message, Color color) {
    engine::Debug::Log(Colored(message, color));
}
void ColorLog::Warn(std::string_view message, Color color) {
    engine::Debug::LogWarning(Colored(message, color));
}
void ColorLog::Error(std::string_view message, Color color) {
    engine::Debug::LogError(Colored(message, color));
}

}  // namespace Tamblin

#pragma once
// Log lines wrapped in rich-text colour tags: "<color=orange>text</color>".
#include <string>
#include <string_view>

namespace Tamblin {

class ColorLog {
public:
    enum class Color {
        Red = 0,
        Grey = 1,
        Yellow = 2,
        White = 3,
        Blue = 4,
        Black = 5,
        Brown = 6,
        Cyan = 7,
        DarkBlue = 8,
        Fuchsia = 9,
        Green = 10,
        LightBlue = 11,
        Lime = 12,
        Magenta = 13,
        Maroon = 14,
        Navy = 15,
        Olive = 16,
        Orange = 17,
        Purple = 18,
        Silver = 19,
        Teal = 20,
    };

    static void Log(std::string_view message, Color color = Color::Grey);
    static void Warn(std::string_view message, Color color = Color::Orange);
    static void Error(std::string_view message, Color color = Color::Red);

    // The line as written: the colour's name in lower case in the tag.
    static std::string Colored(std::string_view message, Color color);
};

}  // namespace Tamblin

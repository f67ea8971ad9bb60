/*
 * Translates between key codes and the control names used in binding paths. Both directions scan
 * one shared table, built on first use and constant afterwards, so a key added there works both
 * ways. Codes without an entry, such as None, Clear and the mouse buttons, have no name and cannot
 * be reached by one.
 */
#include "engine/input/key_code.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ascii.h"

namespace engine {
namespace {

const std::vector<std::pair<KeyCode, std::string>>& Names() {
    static const auto names = [] {
        std::vector<std::pair<KeyCode, std::string>> n = {
            {KeyCode::Backspace, "backspace"},
            {KeyCode::Tab, "tab"},
            {KeyCode::Return, "enter"},
            {KeyCode::Pause, "pause"},
            {KeyCode::Escape, "escape"},
            {KeyCode::Space, "space"},
            {KeyCode::Quote, "quote"},
            {KeyCode::Comma, "comma"},
            {KeyCode::Minus, "minus"},
            {KeyCode::Period, "period"},
            {KeyCode::Slash, "slash"},
            {KeyCode::Semicolon, "semicolon"},
            {KeyCode::Equals, "equals"},
            {KeyCode::LeftBracket, "leftBracket"},
            {KeyCode::Backslash, "backslash"},
            {KeyCode::RightBracket, "rightBracket"},
            {KeyCode::BackQuote, "backquote"},
            {KeyCode::Delete, "delete"},
            {KeyCode::KeypadPeriod, "numpadPeriod"},
            {KeyCode::KeypadDivide, "numpadDivide"},
            {KeyCode::KeypadMultiply, "numpadMultiply"},
            {KeyCode::KeypadMinus, "numpadMinus"},
            {KeyCode::KeypadPlus, "numpadPlus"},
            {KeyCode::KeypadEnter, "numpadEnter"},
            {KeyCode::KeypadEquals, "numpadEquals"},
            {KeyCode::UpArrow, "upArrow"},
            {KeyCode::DownArrow, "downArrow"},
            {KeyCode::RightArrow, "rightArrow"},
            {KeyCode::LeftArrow, "leftArrow"},
            {KeyCode::Insert, "insert"},
            {KeyCode::Home, "home"},
            {KeyCode::End, "end"},
            {KeyCode::PageUp, "pageUp"},
            {KeyCode::PageDown, "pageDown"},
            {KeyCode::Numlock, "numLock"},
            {KeyCode::CapsLock, "capsLock"},
            {KeyCode::ScrollLock, "scrollLock"},
            {KeyCode::RightShift, "rightShift"},
            {KeyCode::LeftShift, "leftShift"},
            {KeyCode::RightControl, "rightCtrl"},
            {KeyCode::LeftControl, "leftCtrl"},
            {KeyCode::RightAlt, "rightAlt"},
            {KeyCode::LeftAlt, "leftAlt"},
        };
        // Relies on the digit codes being consecutive in the enum: i = 3 gives 48 + 3 = 51 as "3"
        // and 256 + 3 = 259 as "numpad3". The prefix keeps keypad digits distinct from the top
        // row.
        for (int i = 0; i < 10; ++i) {
            n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i),
                           std::to_string(i));
            n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i),
                           "numpad" + std::to_string(i));
        }
        // Letters run without gaps from A = 97, so i = 2 pairs code 99 with "c".
        for (int i = 0; i < 26; ++i)
            n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i),
                           std::string(1, static_cast<char>('a' + i)));
        // Names count from one while the offset counts from zero: i = 11 gives 282 + 11 = 293,
        // named "f12".
        for (int i = 0; i < 12; ++i)
            n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i),
                           "f" + std::to_string(i + 1));
        return n;
    }();
    return names;
}

}  // namespace

std::string_view KeyControlName(KeyCode key) {
    // Binding by reference matters: the returned view points into the table's own string, whereas
    // a copied pair would leave it dangling.
    for (auto& [k, n] : Names())
        if (k == key) return n;
    return {};
}

// An unknown name gives nullopt rather than KeyCode::None, so callers must test the result before
// using it.
std::optional<KeyCode> KeyFromControlName(std::string_view name) {
    for (auto& [k, n] : Names())
        if (Ascii::EqualsIgnoreCase(n, name)) return k;
    return std::nullopt;
}

}  // namespace engine

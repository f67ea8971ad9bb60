#pragma once
// ASCII text helpers for the system's own texts (keys, commands, URL schemes, header names,
// numbers in configuration and session files), the same whatever the locale: letter case folds
// only 'A'..'Z', blanks are the characters named, numbers are ASCII digits.
#include <algorithm>
#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::Ascii {

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLower(c);
    return out;
}

inline std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpper(c);
    return out;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return ToLower(x) == ToLower(y);
           });
}

constexpr bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

inline bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char x, char y) { return ToLower(x) == ToLower(y); }) != text.end();
}

// The six characters `isspace` takes in the C locale. Callers with a narrower set name theirs.
inline constexpr std::string_view kBlanks = " \t\n\v\f\r";

constexpr std::string_view TrimStart(std::string_view text, std::string_view blanks = kBlanks) {
    auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

constexpr std::string_view TrimEnd(std::string_view text, std::string_view blanks = kBlanks) {
    auto last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

constexpr std::string_view Trim(std::string_view text, std::string_view blanks = kBlanks) {
    return TrimEnd(TrimStart(text, blanks), blanks);
}

constexpr bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The text form of a uuid and nothing else: 32 hexadecimal digits (either case) in groups of
// 8-4-4-4-12 with '-' between them. Safe as a file or address part as it stands.
constexpr bool IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

// Whether a leading '+' may stand before the digits ('-' always may, for signed types).
enum class Plus { Rejected, Accepted };

// The whole of `text` as a decimal number of type T: an optional sign, then ASCII digits only
// (no blanks: trim first). Nothing when the text is empty, holds anything else (also "+-1"), or
// names a value outside T. Never throws.
template <std::integral T>
requires(!std::is_same_v<T, bool>) std::optional<T> ParseInt(std::string_view text,
                                                             Plus plus = Plus::Rejected) {
    if (plus == Plus::Accepted && text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace engine::Ascii

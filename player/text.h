#pragma once
// Small text helpers shared by the command line and the session parser.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

// The blanks between words of a session or command line (engine::Ascii::Trim takes them).
inline constexpr std::string_view kBlanks = " \t\r\n";

// A finite decimal number, the whole of `s` ("1", "0.5", "-2", "1e3"); nothing else.
std::optional<double> ParseNumber(std::string_view s);
// A whole number of at least zero, the whole of `s`.
std::optional<long long> ParseCount(std::string_view s);

// Splits on blanks; a double-quoted word may hold blanks ("Play Button"). Sets `error` on an
// unclosed quote.
std::vector<std::string> SplitWords(std::string_view s, std::string& error);

}  // namespace player

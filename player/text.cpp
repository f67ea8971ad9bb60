/*
 * Turns words of text into numbers and a line into its words. A number that does not parse comes
 * back as an empty optional, while a line that does not split gives an empty list and a reason in
 * `error`.
 */
#include "player/text.h"

#include <charconv>
#include <cmath>

#include "engine/core/ascii.h"

namespace player {

namespace {
bool IsBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}
}  // namespace

std::optional<double> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1x" is caught by the end check;
    // it also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> ParseCount(std::string_view s) {
    auto value = engine::Ascii::ParseInt<long long>(s);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// `error` is not cleared on success, so pass it in empty to tell a failure from a blank line.
std::vector<std::string> SplitWords(std::string_view s, std::string& error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        if (IsBlank(s[i])) {
            ++i;
            continue;
        }
        std::string word;
        // Only a quote that opens a word counts: `a"b c` gives `a"b` and `c`, and `""` gives an
        // empty word.
        if (s[i] == '"') {
            std::size_t close = s.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "unclosed quote";
                return {};
            }
            word = s.substr(i + 1, close - i - 1);
            i = close + 1;
            if (i < s.size() && !IsBlank(s[i])) {
                error = "a quoted word must end at a blank";
                return {};
            }
        } else {
            while (i < s.size() && !IsBlank(s[i])) word += s[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace player

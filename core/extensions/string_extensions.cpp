#include "core/extensions/string_extensions.h"

namespace {

// The address is the leftmost match of ([a-zA-Z0-9._-]+@[a-zA-Z0-9._-]+\.[a-zA-Z0-9_-]+), the
// quantifiers greedy as a regular-expression search would take them. Matched by hand: the
// pattern is small, and the standard regex pulls in far more than it needs.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}
bool IsPartChar(char c) {
    return IsWordChar(c) || c == '.';
}

std::size_t RunOf(std::string_view text, std::size_t from, bool (*in)(char)) {
    std::size_t end = from;
    while (end < text.size() && in(text[end])) ++end;
    return end;
}

// The end of a match that starts at `start`, or npos.
std::size_t MatchAt(std::string_view text, std::size_t start) {
    std::size_t at = RunOf(text, start, IsPartChar);
    if (at == start || at >= text.size() || text[at] != '@') return std::string_view::npos;
    std::size_t domain = at + 1;
    std::size_t domainEnd = RunOf(text, domain, IsPartChar);
    // The greedy domain part gives back characters until a '.' with a word character after it.
    for (std::size_t dot = domainEnd; dot-- > domain + 1;) {
        if (text[dot] == '.' && dot + 1 < domainEnd && IsWordChar(text[dot + 1]))
            return RunOf(text, dot + 1, IsWordChar);
    }
    return std::string_view::npos;
}

}  // namespace

std::string StringExtensions::ExtractEmail(std::string_view text) {
    for (std::size_t start = 0; start < text.size(); ++start)
        if (auto end = MatchAt(text, start); end != std::string_view::npos)
            return std::string(text.substr(start, end - start));
    return {};
}

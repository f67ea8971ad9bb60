#pragma once
// Short forms of texts that come from outside, for messages and logs: a message quoting a value
// must stay small however large the value is.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` when it has at most `maxBytes` bytes; else its start, cut at a UTF-8 character boundary,
// and "...", together at most `maxBytes` bytes (at least the "...").
inline std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    constexpr std::string_view kEllipsis = "...";
    std::size_t cut = maxBytes > kEllipsis.size() ? maxBytes - kEllipsis.size() : 0;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + std::string(kEllipsis);
}

// Like Excerpt, but keeps both ends of a longer text around a "..." in its middle: for texts whose
// end matters as much as their start (an error quoting the error that caused it).
inline std::string ExcerptEnds(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    constexpr std::string_view kEllipsis = "...";
    std::size_t room = maxBytes > kEllipsis.size() ? maxBytes - kEllipsis.size() : 0;
    std::size_t head = room / 2;
    std::size_t tail = text.size() - (room - head);
    auto continuation = [&](std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (head > 0 && continuation(head)) --head;
    while (continuation(tail)) ++tail;
    return std::string(text.substr(0, head)) + std::string(kEllipsis) +
           std::string(text.substr(tail));
}

}  // namespace engine

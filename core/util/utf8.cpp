/*
 * Decodes one UTF-8 sequence at a time and builds both the validity check and the repair on that
 * step. A length of zero ends the check with false, while the repair writes a replacement
 * character and goes on.
 */
#include "core/util/utf8.h"

#include <cstdint>

namespace Quillmoth::Core::Utf8 {

std::size_t SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t code = 0, minimum = 0;
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) {
        // minimum is the smallest code point that needs this length: C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead >> 4) == 0xE) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead >> 3) == 0x1E) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next >> 6) != 0x2) return 0;
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = SequenceLength(text, i)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so E2 82 followed by 'A' gives two replacements and keeps
            // the 'A'.
            ++i;
        }
    }
    return out;
}

}  // namespace Quillmoth::Core::Utf8

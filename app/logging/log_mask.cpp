/*
 * Shortens a value to a few leading characters followed by a fixed mask, whose length does not
 * reveal the value's.
 */
#include "app/logging/log_mask.h"

#include <algorithm>

namespace Quillmoth::LogUtilities {

std::string Masked(std::string_view value, std::size_t shown) {
    if (value.empty()) return {};
    // With shown 4, "abcdef" keeps min(4, 3) = 3 and gives "abc********"; a single character keeps
    // none.
    std::size_t keep = std::min(shown, value.size() / 2);
    // Whole UTF-8 characters only.
    while (keep > 0 && (static_cast<unsigned char>(value[keep]) & 0xC0) == 0x80) --keep;
    return std::string(value.substr(0, keep)) + std::string(kMask);
}

}  // namespace Quillmoth::LogUtilities

/*
 * Hashes a name bit by bit, without a table.
 */
#include "engine/core/name_hash.h"

#include <cstdint>

namespace engine {

int NameHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : name) {
        crc ^= c;
        // 0u - 1u is all ones, so the constant is mixed in only when the low bit is set.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

}  // namespace engine

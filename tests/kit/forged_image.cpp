#include "tests/kit/forged_image.h"

namespace testkit {

std::vector<std::uint8_t> DeclaringSize(std::vector<std::uint8_t> image, std::uint32_t width,
                                        std::uint32_t height) {
    auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            image[at + i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
    };
    if (image[0] == 0x89) {
        // IHDR follows the signature: length, type, width, height, ..., then its CRC.
        put(16, width, 4);
        put(20, height, 4);
        std::uint32_t crc = 0xffffffffu;
        for (std::size_t i = 12; i < 29; ++i) {
            crc ^= image[i];
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        put(29, ~crc, 4);
    } else {
        // The baseline frame header: marker, length, precision, height, width.
        for (std::size_t i = 2; i + 8 < image.size(); ++i)
            if (image[i] == 0xff && image[i + 1] == 0xc0) {
                put(i + 5, height, 2);
                put(i + 7, width, 2);
                break;
            }
    }
    return image;
}

}  // namespace testkit

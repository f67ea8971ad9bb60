#pragma once
// A PNG or JPEG (as the engine encodes them) whose header is made to declare another size, the
// pixel data left as small as it was: what a hostile download or file looks like.
#include <cstdint>
#include <vector>

namespace testkit {

std::vector<std::uint8_t> DeclaringSize(std::vector<std::uint8_t> image, std::uint32_t width,
                                        std::uint32_t height);

}  // namespace testkit

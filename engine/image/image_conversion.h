#pragma once
// PNG and JPEG: decoding into textures (the texture takes the image's size) and encoding a
// texture's CPU pixels. Decoded colour is stored as it comes (sRGB-encoded). A PNG decodes to
// RGBA32, a JPEG to RGB24; 16-bit, palette and grey PNGs are converted. Images larger than
// kMaxImageSide on a side, or of more pixels than the caller's budget, are refused on their
// header, before any pixel memory is taken: a side limit alone lets one image need gigabytes.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture2D;

// An image that does not decode; the message names it.
class ImageDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ImageConversion {
public:
    static constexpr int kMaxImageSide = 16384;
    // The budget of shipped content: 4096 x 4096 (64 MB decoded), well under what a tablet holds.
    // Callers that read smaller images (icons, thumbnails) pass their own.
    static constexpr std::int64_t kContentPixelBudget = std::int64_t{4096} * 4096;

    // Replaces the texture's size, format and pixels by the PNG or JPEG in `data` and applies it
    // (unreadable afterwards when asked). False, with an error logged that names the texture,
    // when the data is not an image that decodes within `maxPixels`; the texture is then left as
    // it was.
    static bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> data,
                          bool markNonReadable = false,
                          std::int64_t maxPixels = kContentPixelBudget);
    // A new applied texture named `name`, or ImageDecodeError naming it.
    static std::unique_ptr<Texture2D> DecodeImage(std::span<const std::uint8_t> data,
                                                  std::string_view name,
                                                  std::int64_t maxPixels = kContentPixelBudget);

    // The texture's CPU pixels as a PNG with alpha.
    static std::vector<std::uint8_t> EncodeToPNG(const Texture2D& texture);
    // As a JPEG (alpha dropped) at quality 1..100 (clamped).
    static std::vector<std::uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);
};

}  // namespace engine

// Image decoding from bytes, PNG and JPEG, within a pixel budget: any bytes decode to a texture
// of at most the budget's pixels, or fail with the decoder's own error naming the image, and
// the texture handed to LoadImage is then left as it was. The budget is an icon's, so a header
// declaring a larger image must be refused before its pixels take memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/image/image_conversion.h"
#include "engine/render/texture2d.h"
#include "fuzz/fuzz_world.h"
#include "ui/crosspromo/icon_download_service.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World();
    using engine::ImageConversion;
    constexpr std::int64_t kBudget = Quillmoth::Crosspromo::kMaxIconPixels;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        auto texture = ImageConversion::DecodeImage(bytes, "fuzz", kBudget);
        Check(texture->width() > 0 && texture->height() > 0);
        Check(std::int64_t{texture->width()} * texture->height() <= kBudget);
        // What decodes encodes again and decodes to the same size.
        auto again =
            ImageConversion::DecodeImage(ImageConversion::EncodeToPNG(*texture), "again", kBudget);
        Check(again->width() == texture->width() && again->height() == texture->height());
    } catch (const engine::ImageDecodeError&) {
    }
    engine::Texture2D kept(3, 2);
    if (!ImageConversion::LoadImage(kept, bytes, false, kBudget))
        Check(kept.width() == 3 && kept.height() == 2);
    return 0;
}

/*
 * Turns PNG and JPEG bytes into textures and texture pixels back into PNG or JPEG bytes. Both
 * loaders go through Decode, which picks the codec from the leading bytes, checks the declared
 * size before the pixel buffer is allocated and returns rows from the top; Fill then flips them
 * into the texture's bottom-up order. The encoders flip the other way, so an image keeps its
 * orientation through a round trip. Decoding failures travel as exceptions up to the two loaders,
 * one of which logs while the other rethrows. libjpeg reports errors through a callback that must
 * not return, so its calls sit in functions guarded by setjmp.
 */
#include "engine/image/image_conversion.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE first
#include <jpeglib.h>
// clang-format on
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <span>

#include "engine/log/log.h"
#include "engine/render/color_space.h"
#include "engine/render/texture2d.h"

namespace engine {

namespace {

// A decoded image: rows from the top, `channels` bytes a pixel.
struct Decoded {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> bytes;
};

// The size test comes first so that memcmp does not read past the end of shorter data.
bool IsPng(std::span<const std::uint8_t> d) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return d.size() >= 8 && std::memcmp(d.data(), kSignature, 8) == 0;
}

// The start-of-image marker ff d8, then the ff that opens the next marker.
bool IsJpeg(std::span<const std::uint8_t> d) {
    return d.size() >= 3 && d[0] == 0xff && d[1] == 0xd8 && d[2] == 0xff;
}

// Empty when the declared size may be decoded, else why not.
std::string SizeFault(int width, int height, std::int64_t maxPixels) {
    if (width <= 0 || height <= 0 || width > ImageConversion::kMaxImageSide ||
        height > ImageConversion::kMaxImageSide)
        return fmt::format("unsupported size {}x{}", width, height);
    // The product is taken in 64 bits and equality passes. With a budget of 16777216, 16384x1024
    // comes to exactly that and decodes, while 16384x16384 passes the side limit but is refused at
    // 268435456.
    if (std::int64_t{width} * height > maxPixels)
        return fmt::format("{}x{} is over the budget of {} pixels", width, height, maxPixels);
    return {};
}

Decoded DecodePng(std::span<const std::uint8_t> data, std::int64_t maxPixels) {
    png_image image;
    // libpng's simplified API wants the struct zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        throw std::runtime_error(std::string("PNG: ") + image.message);
    const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    // Just the header has been read here. The read state is already open, so it has to be released
    // before throwing.
    if (std::string fault = SizeFault(width, height, maxPixels); !fault.empty()) {
        png_image_free(&image);
        throw std::runtime_error("PNG: " + fault);
    }
    // Set before PNG_IMAGE_SIZE, which computes from it: 8-bit RGBA takes width * height * 4
    // bytes, so 100x50 needs 20000.
    image.format = PNG_FORMAT_RGBA;
    Decoded out{width, height, 4, {}};
    out.bytes.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows from the top, the layout Fill steps through.
    if (!png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("PNG: " + message);
    }
    return out;
}

// mgr has to stay the first member: libjpeg hands back a pointer to it, and JpegErrorExit casts
// that pointer to the whole struct to reach the jump target and the message buffer.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump, while
// cinfo is still alive; the code jumped to destroys it.
void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Replaces the default handler, which prints to stderr. Warnings do not go through error_exit, so
// decoding carries on after them.
void JpegSilent(j_common_ptr) {}

// SizeFault without a std::string living across the jumps: the reason goes into `message`.
bool SizeFits(int width, int height, std::int64_t maxPixels, char* message, std::size_t size) {
    const std::string fault = SizeFault(width, height, maxPixels);
    // Written in both cases, so a size that fits leaves an empty message.
    std::snprintf(message, size, "%s", fault.c_str());
    return fault.empty();
}

// Plain C-style body: nothing with a destructor lives between setjmp and the jumps.
bool DecodeJpegInto(std::span<const std::uint8_t> data, std::int64_t maxPixels, Decoded& out,
                    JpegError& err) {
    jpeg_decompress_struct cinfo;
    // The error manager is installed ahead of jpeg_create_decompress, because that call can
    // already report an error through it.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.output_message = JpegSilent;
    err.message[0] = '\0';
    // setjmp returns 0 on the direct call and 1 when JpegErrorExit jumps here with err.message
    // filled. The caller owns out and err, so both outlive the jump.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // jpeg_read_header picks a default output colour space, so the override goes after it and
    // before jpeg_start_decompress. A greyscale file thus also yields three bytes a pixel.
    cinfo.out_color_space = JCS_RGB;
    const int width = static_cast<int>(cinfo.image_width);
    const int height = static_cast<int>(cinfo.image_height);
    if (!SizeFits(width, height, maxPixels, err.message, sizeof err.message)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_start_decompress(&cinfo);
    out.width = width;
    out.height = height;
    out.channels = 3;
    out.bytes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the row:
    // with width 100, scanline 2 starts at byte 600.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.bytes.data() + static_cast<std::size_t>(cinfo.output_scanline) *
                                              static_cast<std::size_t>(width) * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

Decoded DecodeJpeg(std::span<const std::uint8_t> data, std::int64_t maxPixels) {
    Decoded out;
    JpegError err;
    if (!DecodeJpegInto(data, maxPixels, out, err))
        throw std::runtime_error(std::string("JPEG: ") + err.message);
    return out;
}

// The content decides, so a file's extension plays no part. The exception text becomes the reason
// in the loaders' messages.
Decoded Decode(std::span<const std::uint8_t> data, std::int64_t maxPixels) {
    if (IsPng(data)) return DecodePng(data, maxPixels);
    if (IsJpeg(data)) return DecodeJpeg(data, maxPixels);
    throw std::runtime_error(data.empty() ? "no data" : "neither PNG nor JPEG");
}

// Into the texture, rows from the bottom.
void Fill(Texture2D& texture, const Decoded& d) {
    texture.Reinitialize(d.width, d.height,
                         d.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24);
    std::vector<Color32> pixels(static_cast<std::size_t>(d.width) *
                                static_cast<std::size_t>(d.height));
    for (int y = 0; y < d.height; ++y) {
        // Texture row y takes image row height - 1 - y: with height 3, texture row 0 reads image
        // row 2, the bottom one.
        const std::uint8_t* row = d.bytes.data() + static_cast<std::size_t>(d.height - 1 - y) *
                                                       static_cast<std::size_t>(d.width) *
                                                       static_cast<std::size_t>(d.channels);
        Color32* to = pixels.data() + static_cast<std::size_t>(y) * d.width;
        for (int x = 0; x < d.width; ++x, row += d.channels)
            to[x] = {row[0], row[1], row[2], d.channels == 4 ? row[3] : std::uint8_t{255}};
    }
    texture.SetPixels32(pixels);
}

// The texture's pixels as rows from the top, `channels` (3 or 4) bytes a pixel.
std::vector<std::uint8_t> TopDownBytes(const Texture2D& texture, int channels) {
    const std::vector<Color32> pixels = texture.GetPixels32();
    const int w = texture.width(), h = texture.height();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                                  static_cast<std::size_t>(channels));
    std::uint8_t* to = out.data();
    // Walks the rows in the reverse order of Fill and packs them without padding, as the stride of
    // 0 in EncodeToPNG expects.
    for (int y = h - 1; y >= 0; --y) {
        const Color32* row = pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            *to++ = row[x].r, *to++ = row[x].g, *to++ = row[x].b;
            if (channels == 4) *to++ = row[x].a;
        }
    }
    return out;
}

// `pixels` (stored bytes r, g, b, a) rows from the bottom, handed to libjpeg as they are (it
// skips the fourth byte), or where the bytes are not in that order in memory each turned into
// `row` (3 bytes a pixel) first; both encode to the same bytes.
bool EncodeJpegInto(const std::uint32_t* pixels, int width, int height, int quality,
                    std::uint8_t* row, unsigned char*& buffer, unsigned long& size,
                    JpegError& err) {
    // A packed pixel holds red in its low byte, so on a little-endian machine memory reads r, g,
    // b, a and rows can go in without a copy.
    constexpr bool kInPlace = std::endian::native == std::endian::little;
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.output_message = JpegSilent;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = kInPlace ? 4 : 3;
    cinfo.in_color_space = kInPlace ? JCS_EXT_RGBA : JCS_RGB;
    // The defaults are derived from in_color_space, so that is set first; they also reset the
    // quality, so jpeg_set_quality comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // With height 4, scanline 0 reads pixel row 3, the top of the picture.
        const std::uint32_t* from =
            pixels + static_cast<std::size_t>(height - 1 - static_cast<int>(cinfo.next_scanline)) *
                         static_cast<std::size_t>(width);
        JSAMPROW rows[1] = {row};
        if (kInPlace) {
            // libjpeg's row type is not const, but the compressor just reads its input.
            rows[0] = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(from));
        } else {
            for (int x = 0; x < width; ++x) {
                // A pixel of 0x44332211 gives the bytes 11, 22, 33; the top byte, alpha, is
                // dropped.
                const std::uint32_t p = from[x];
                row[3 * x] = static_cast<std::uint8_t>(p);
                row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
                row[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);
            }
        }
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const std::uint8_t> data,
                                bool markNonReadable, std::int64_t maxPixels) {
    Decoded d;
    try {
        // Decoding finishes before the texture is touched, which is what leaves it unchanged on
        // failure.
        d = Decode(data, maxPixels);
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("Image '{}' could not be decoded: {}", texture.name(), e.what()), &texture);
        return false;
    }
    Fill(texture, d);
    texture.Apply(false, markNonReadable);
    return true;
}

std::unique_ptr<Texture2D> ImageConversion::DecodeImage(std::span<const std::uint8_t> data,
                                                        std::string_view name,
                                                        std::int64_t maxPixels) {
    Decoded d;
    try {
        d = Decode(data, maxPixels);
    } catch (const std::exception& e) {
        // Wrapped into one type, so a caller can catch ImageDecodeError whichever decoding step
        // failed.
        throw ImageDecodeError(fmt::format("Image '{}' could not be decoded: {}", name, e.what()));
    }
    auto texture = std::make_unique<Texture2D>();
    texture->SetName(std::string(name));
    Fill(*texture, d);
    texture->Apply(false);
    return texture;
}

std::vector<std::uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    const std::vector<std::uint8_t> rgba = TopDownBytes(texture, 4);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng just reports the byte count; the second call writes into a buffer
    // of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encode: ") + image.message);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encode: ") + image.message);
    // The second call sets size to the bytes really written.
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    // 8-bit textures are read where they are; floats are rounded to bytes first.
    std::span<const std::uint32_t> pixels = texture.GetRawTextureData();
    // Declared outside the if because pixels may point into it until encoding is done.
    std::vector<std::uint32_t> rounded;
    if (pixels.empty()) {
        for (const Color32& c : texture.GetPixels32())
            rounded.push_back(color_space::PackColor32(c));
        pixels = rounded;
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(w) * 3);
    // Null and 0 ask jpeg_mem_dest to allocate the output with malloc, hence the std::free and the
    // copy into a vector below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    JpegError err;
    err.message[0] = '\0';
    const bool ok = EncodeJpegInto(pixels.data(), w, h, std::clamp(quality, 1, 100), row.data(),
                                   buffer, size, err);
    std::vector<std::uint8_t> out;
    if (ok && buffer) out.assign(buffer, buffer + size);
    // Freed before the throw, which would otherwise skip it; free accepts null.
    std::free(buffer);
    if (!ok) throw std::runtime_error(std::string("JPEG encode: ") + err.message);
    return out;
}

}  // namespace engine

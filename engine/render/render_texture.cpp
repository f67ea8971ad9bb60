/*
 * Backs a render texture with one vector of packed pixels, made on demand. The constructors only
 * record the description; the pixel accessors call Allocate before they touch the vector. Release
 * and TakePixels empty it, which returns the texture to its uncreated state. The active target is
 * kept by the current world's ImmediateContext.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/content/field_codec.h"
#include "engine/render/color_space.h"
#include "engine/render/immediate_context.h"

namespace engine {

namespace {
RenderTextureDescriptor Describe(int width, int height, int depth, RenderTextureFormat format,
                                 RenderTextureReadWrite readWrite) {
    // Negative sizes become 0, so the casts to size_t in Allocate cannot wrap to huge counts.
    RenderTextureDescriptor d(std::max(0, width), std::max(0, height), format, depth);
    d.sRGB = readWrite != RenderTextureReadWrite::Linear;
    return d;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : descriptor_(Describe(width, height, depth, format, readWrite)) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor) : descriptor_(descriptor) {
    descriptor_.width = std::max(0, descriptor_.width);
    descriptor_.height = std::max(0, descriptor_.height);
}

RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::active() {
    return ImmediateContext::Current().active();
}

void RenderTexture::SetActive(RenderTexture* target) {
    ImmediateContext::Current().SetActive(target);
}

// Const because reading creates the buffer too. An empty vector means not created, so a texture
// with a zero side never counts as created.
void RenderTexture::Allocate() const {
    if (pixels_.empty())
        pixels_.assign(static_cast<std::size_t>(descriptor_.width) *
                           static_cast<std::size_t>(descriptor_.height),
                       0u);
}

bool RenderTexture::Create() {
    Allocate();
    return true;
}

void RenderTexture::Release() {
    // Clearing alone would keep the capacity; the shrink asks for the memory back.
    pixels_.clear();
    pixels_.shrink_to_fit();
}

std::vector<std::uint32_t> RenderTexture::TakePixels() {
    std::vector<std::uint32_t> taken;
    taken.swap(pixels_);
    return taken;
}

std::span<std::uint32_t> RenderTexture::pixels() {
    Allocate();
    return pixels_;
}

std::span<const std::uint32_t> RenderTexture::pixels() const {
    Allocate();
    return pixels_;
}

Color32 RenderTexture::GetPixel32(int x, int y) const {
    // Comes before Allocate, so a read outside does not create the buffer. Inside, width 4 puts
    // pixel (1, 2) at index 2 * 4 + 1 = 9.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    Allocate();
    return color_space::UnpackColor32(
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                static_cast<std::size_t>(x)]);
}

Color RenderTexture::GetPixelLinear(int x, int y) const {
    return color_space::Decode(color_space::tables(), color_space::PackColor32(GetPixel32(x, y)),
                               sRGB());
}

// The view points into the buffer without owning it, so it must not be used after Release,
// TakePixels or destruction.
TexelView RenderTexture::texels() const {
    Allocate();
    return {pixels_.data(), width(), height(), sRGB()};
}

}  // namespace engine

ENGINE_REGISTER(engine::RenderTexture, engine::Texture, "Engine.RenderTexture")

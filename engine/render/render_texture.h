#pragma once
// A render texture: a target the software rasteriser draws into, and a texture draws sample.
// Its pixels are 8-bit ARGB (bytes r, g, b, a in memory order), rows from the bottom. An sRGB
// texture (the default) stores colour encoded and blends in linear light: a draw decodes the
// pixel, blends, and encodes the result; a linear one stores what it blends. New pixels are
// transparent black. Only colour is kept: a depth buffer, mip maps and multisampling are
// accepted in the description and change nothing.
//
// The active target (`active`) is per world; a destroyed texture stops being active.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0 };
// Default is sRGB: the project renders in linear light.
enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

struct RenderTextureDescriptor {
    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int width_, int height_,
                            RenderTextureFormat format = RenderTextureFormat::ARGB32,
                            int depthBufferBits_ = 0)
        : width(width_), height(height_), colorFormat(format), depthBufferBits(depthBufferBits_) {}

    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::ARGB32;
    int depthBufferBits = 0;
    bool sRGB = true;
    bool useMipMap = false;
    bool autoGenerateMips = false;
    int msaaSamples = 1;
};

class RenderTexture : public Texture {
    ENGINE_OBJECT(RenderTexture, Texture)
public:
    RenderTexture() : RenderTexture(0, 0) {}
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);
    ~RenderTexture() override;

    // The target immediate-mode drawing and ReadPixels use; null is the screen, which the
    // headless engine does not keep (draws to it are dropped).
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);

    int width() const override { return descriptor_.width; }
    int height() const override { return descriptor_.height; }
    const RenderTextureDescriptor& descriptor() const { return descriptor_; }
    RenderTextureFormat format() const { return descriptor_.colorFormat; }
    int depth() const { return descriptor_.depthBufferBits; }
    bool sRGB() const { return descriptor_.sRGB; }
    bool useMipMap() const { return descriptor_.useMipMap; }
    int antiAliasing() const { return descriptor_.msaaSamples; }

    // The pixel buffer exists once created; drawing into or sampling a texture creates it.
    bool Create();
    bool IsCreated() const { return !pixels_.empty(); }
    // Frees the pixels; the next use creates them again, transparent black.
    void Release();
    // Hands the pixels over (as stored, rows from the bottom; empty if never created) instead of
    // copying them, and is left released.
    std::vector<std::uint32_t> TakePixels();
    // Says the next draw keeps what is there (no clear). The buffer always keeps its pixels, so
    // this only counts the calls.
    void MarkRestoreExpected() { ++restoreExpectedCount_; }
    int restoreExpectedCount() const { return restoreExpectedCount_; }

    // The stored pixels, created if need be. For the rasteriser and tests; game code reads them
    // back with Texture2D::ReadPixels.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;
    // One stored pixel (encoded as stored); clear outside the texture.
    Color32 GetPixel32(int x, int y) const;
    // The stored pixel decoded to linear light.
    Color GetPixelLinear(int x, int y) const;

    TexelView texels() const override;

private:
    void Allocate() const;

    RenderTextureDescriptor descriptor_;
    int restoreExpectedCount_ = 0;
    mutable std::vector<std::uint32_t> pixels_;
};

}  // namespace engine

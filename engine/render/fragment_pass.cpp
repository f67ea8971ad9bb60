/*
 * Sets up a sampler in two steps: the constructor encodes the fallback, and Prepare caches what
 * sampling needs from the texture.
 */
#include "engine/render/fragment_pass.h"

namespace engine {

TextureSampler::TextureSampler(const Texture* texture, const Vector4& scaleOffset,
                               const Color& fallback)
    : texture_(const_cast<Texture*>(texture)),
      scaleOffset_(scaleOffset),
      fallback_(fallback),
      fallbackTexel_(color_space::Encode(color_space::tables(), fallback, true)) {}

void TextureSampler::Prepare() {
    const Texture* t = texture_.get();
    view_ = t ? t->texels() : TexelView{};
    // Null here makes each sample decode the stored texels itself.
    linear_ = t && !view_.empty() ? t->linearTexels() : nullptr;
    bilinear_ = t && t->filterMode() != FilterMode::Point;
    clamp_ = t && t->wrapMode() == TextureWrapMode::Clamp;
}

}  // namespace engine

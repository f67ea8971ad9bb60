#pragma once
// Picture files on disk (PNG or JPEG) as textures and sprites. What it makes belongs to the asset
// store; Object::Destroy frees it.
#include <cstdint>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace QXV::Data {

// Pixel budgets of the pictures read from files: a saved thumbnail is 512 x 512 and a composite
// shown as a thumbnail 1024 x 1024; a saved picture at most 2048 x 2048.
inline constexpr std::int64_t kThumbnailPixels = 1024 * 1024;
inline constexpr std::int64_t kPicturePixels = 2048 * 2048;

class FileTextureLoader {
public:
    // The decoded picture at its own size, or null (no texture left behind) when there is no
    // file, it cannot be read, or it does not decode within `maxPixels` (a warning naming the
    // file). With markNonReadable the texture keeps no CPU copy of its pixels.
    static engine::Texture2D* LoadTexture(const std::string& path, bool markNonReadable,
                                          std::int64_t maxPixels);
    // A sprite over the whole unreadable texture, pivot at the lower-left corner; null as above.
    static engine::Sprite* LoadSprite(const std::string& path, std::int64_t maxPixels);
    // Destroys a sprite LoadSprite made, with its texture: nothing else holds them.
    static void DestroySprite(engine::Sprite* sprite);
};

}  // namespace QXV::Data

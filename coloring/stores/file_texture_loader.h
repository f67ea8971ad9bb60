#pragma once
// Picture files on disk (PNG or JPEG) as textures and sprites. What it makes belongs to the asset
// store; Object::Destroy frees it.
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace QXV::Data {

class FileTextureLoader {
public:
    // The decoded picture at its own size, or null (nothing logged, no texture left behind) when
    // there is no file, it cannot be read or it does not decode. With markNonReadable the
    // texture keeps no CPU copy of its pixels.
    static engine::Texture2D* LoadTexture(const std::string& path, bool markNonReadable);
    // A sprite over the whole unreadable texture, pivot at the lower-left corner; null as above.
    static engine::Sprite* LoadSprite(const std::string& path);
    // Destroys a sprite LoadSprite made, with its texture: nothing else holds them.
    static void DestroySprite(engine::Sprite* sprite);
};

}  // namespace QXV::Data

/*
 * Turns a picture file into a texture in steps that give up with null: check the path, read the
 * bytes, decode within the pixel budget. Only a decoded texture is handed to the asset store.
 * LoadSprite builds on LoadTexture, and DestroySprite undoes both.
 */
#include "coloring/stores/file_texture_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/content/assets.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"

namespace QXV::Data {

engine::Texture2D* FileTextureLoader::LoadTexture(const std::string& path, bool markNonReadable,
                                                  std::int64_t maxPixels) {
    // With an error code the check reports trouble without throwing; a folder or a missing file
    // just gives null.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) return nullptr;
    std::unique_ptr<engine::Texture2D> texture;
    try {
        // Decoded aside first: a file that does not decode leaves no texture behind.
        texture = engine::ImageConversion::DecodeImage(bytes, path, maxPixels);
    } catch (const engine::ImageDecodeError& e) {
        engine::Debug::LogWarning(e.what());
        return nullptr;
    }
    if (markNonReadable) texture->Apply(false, true);
    // Up to here the unique_ptr frees the texture if anything throws; from here the store owns it
    // and the caller holds a plain pointer.
    return static_cast<engine::Texture2D*>(engine::AssetStore::Current().Adopt(std::move(texture)));
}

engine::Sprite* FileTextureLoader::LoadSprite(const std::string& path, std::int64_t maxPixels) {
    engine::Texture2D* texture = LoadTexture(path, true, maxPixels);
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture,
                                  engine::Rect(0, 0, static_cast<float>(texture->width()),
                                               static_cast<float>(texture->height())),
                                  engine::Vector2(0, 0));
}

void FileTextureLoader::DestroySprite(engine::Sprite* sprite) {
    if (!sprite) return;
    // The texture is reached through the sprite, so it is dealt with before the sprite goes.
    if (auto* texture = sprite->texture()) engine::Object::Destroy(texture);
    engine::Object::Destroy(sprite);
}

}  // namespace QXV::Data

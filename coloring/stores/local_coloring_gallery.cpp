#include "coloring/stores/local_coloring_gallery.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "core/util/type_name.h"
#include "engine/app/application.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

using QXV::Data::StickerImageType;

std::string LocalColoringGallery::GetRelativeUserImagePath(const std::string& uuid,
                                                           StickerImageType type) {
    return fmt::format("Data/UserStickers/{0}_{1}.jpg", uuid,
                       QXV::Data::StickerImageTypeName(type));
}

std::string LocalColoringGallery::GetFullUserImagePath(const std::string& uuid,
                                                       StickerImageType type) {
    return fmt::format("{0}/{1}", engine::Application::persistentDataPath(),
                       GetRelativeUserImagePath(uuid, type));
}

bool LocalColoringGallery::TrySaveUserImage(const engine::Texture2D* image, const std::string& uuid,
                                            StickerImageType type) {
    std::string path = GetFullUserImagePath(uuid, type);
    try {
        if (!image) throw std::invalid_argument("There is no image to save.");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::vector<std::uint8_t> bytes = engine::ImageConversion::EncodeToJPG(*image, jpegQuality);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Could not open '" + path + "' for writing.");
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("Could not write '" + path + "'.");
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format(
            "PaintingStateManager::TrySaveUserImage - An exception of type '{0}' occured trying "
            "to save image '{1}' to disk.",
            Quillmoth::Core::TypeNameOf(typeid(e)), path));
        engine::Debug::LogError(e.what());
        return false;
    }
}

std::string LocalColoringGallery::NewUuid() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string out;
    for (int group : {8, 4, 4, 4, 12}) {
        if (!out.empty()) out += '-';
        for (int i = 0; i < group; ++i) out += "0123456789abcdef"[digit(generator)];
    }
    return out;
}

SingleValueEnumerator<bool> LocalColoringGallery::Save(const GallerySaveRequest& request) {
    std::string uuid = NewUuid();
    bool color = TrySaveUserImage(request.UserColor.get(), uuid, StickerImageType::UserColor);
    bool composite =
        TrySaveUserImage(request.UserComposite.get(), uuid, StickerImageType::UserComposite);
    bool ui = TrySaveUserImage(request.UserUI.get(), uuid, StickerImageType::UserUI_512);
    return SingleValueEnumerator<bool>(color && composite && ui);
}

SingleValueEnumerator<std::vector<GalleryItem>> LocalColoringGallery::Get(int /*max*/) {
    return SingleValueEnumerator<std::vector<GalleryItem>>({});
}

SingleValueEnumerator<GalleryItem> LocalColoringGallery::Latest(const std::string& /*id*/,
                                                                const std::string& /*category*/) {
    return SingleValueEnumerator<GalleryItem>(GalleryItem{});
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data

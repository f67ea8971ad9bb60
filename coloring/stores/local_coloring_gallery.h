#pragma once
// The on-device picture store: three JPEG files (quality 90) per picture under
// <persistent data>/Data/UserStickers/, named by the picture's uuid and the image type.
// Listing the pictures (the saved-pictures list in the preferences, its limits, Get and Latest)
// comes with the colouring screen; until then Save writes the files and lists nothing.
#include <string>

#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/sticker_image_type.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class LocalColoringGallery : public IColoringGallery {
public:
    static constexpr int jpegQuality = 90;

    LocalColoringGallery() = default;

    SingleValueEnumerator<bool> Save(const GallerySaveRequest& request) override;
    SingleValueEnumerator<std::vector<GalleryItem>> Get(int max) override;
    SingleValueEnumerator<GalleryItem> Latest(const std::string& id,
                                              const std::string& category) override;

    // "Data/UserStickers/<uuid>_<type name>.jpg"
    static std::string GetRelativeUserImagePath(const std::string& uuid,
                                                QXV::Data::StickerImageType type);
    // The relative path below the persistent data folder.
    static std::string GetFullUserImagePath(const std::string& uuid,
                                            QXV::Data::StickerImageType type);
    // Writes one picture file, replacing any there; false (and two error lines) when the folder,
    // the encoding or the write fails.
    static bool TrySaveUserImage(const engine::Texture2D* image, const std::string& uuid,
                                 QXV::Data::StickerImageType type);
    // A new random uuid: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewUuid();
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data

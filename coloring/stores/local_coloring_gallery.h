#pragma once
// The on-device picture store. Each picture is three JPEG files (quality 90) under
// <persistent data>/Data/UserStickers/, named by the picture's uuid and the image type, and a
// record in the saved-pictures list, one text in the preferences ("tamblin.coloring.pages.saves",
// records joined by ':', newest first). At most 20 pictures stay, and 20 of one page; the oldest
// goes with its files. A save whose files did not all write keeps nothing of itself: the list and
// the older pictures stay as they were.
#include <string>
#include <vector>

#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/page_content_data.h"
#include "coloring/stores/saved_coloring_item.h"
#include "coloring/stores/sticker_image_type.h"
#include "engine/render/sprite.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

class LocalColoringGallery : public IColoringGallery {
public:
    static constexpr int jpegQuality = 90;
    static constexpr const char* savesKey = "tamblin.coloring.pages.saves";

    // The saved-pictures list, read from the preferences once, when the store is made.
    class SavedColoringItemsController {
    public:
        static constexpr int MAX_AMOUNT = 20;
        static constexpr int MAX_AMOUNT_PER_PAGE = 20;

        // Records that do not parse are skipped with a warning; the rest load in order, up to
        // MAX_AMOUNT (the older ones past it are dropped with one warning).
        SavedColoringItemsController();

        // The stored text of the list.
        std::string ColoringSaveString() const;
        void SetColoringSaveString(const std::string& value);
        // Newest first.
        const std::vector<SavedColoringItem>& SavedColoringItems() const { return items_; }

        // Puts the record in front, opens the crayon factory on its gallery next time, drops the
        // oldest record past the limits and writes the list; then, when the list was stored,
        // deletes the dropped record's files.
        void Add(SavedColoringItem item);
        // Null when no record has that uuid.
        const SavedColoringItem* GetByUuid(const std::string& uuid) const;
        // The newest record of the page, or null.
        const SavedColoringItem* GetByPage(const PageContentData& page) const;
        // Whole-picture sprites of a record's files (null when a file is missing or bad).
        static engine::Sprite* LoadUserSprite(const std::string& uuid,
                                              QXV::Data::StickerImageType type);
        static std::string NewUuid();

    private:
        // False when the preferences did not save.
        bool Write();

        std::vector<SavedColoringItem> items_;
    };

    // Loads the list, then removes the orphan picture files (RemoveOrphanFiles).
    LocalColoringGallery();

    // False, with nothing written or listed, for a page id or category holding ':' or ';', and
    // when any of the three files did not write (the files written are removed again).
    SingleValueEnumerator<bool> Save(const GallerySaveRequest& request) override;
    SingleValueEnumerator<std::vector<GalleryItem>> Get(int max) override;
    SingleValueEnumerator<GalleryItem> Latest(const std::string& id,
                                              const std::string& category) override;

    const SavedColoringItemsController& controller() const { return controller_; }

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
    // One picture file read back into a new texture (owned by the asset store), or null when it
    // is missing or does not decode.
    static engine::Texture2D* TryLoadUserTexture(const std::string& uuid,
                                                 QXV::Data::StickerImageType type,
                                                 bool markNonReadable);
    // Deletes the three files of a picture; missing ones are no error.
    static void DeleteUserImages(const std::string& uuid);
    // A run killed during a save can leave picture files that no record names. Removes, from the
    // store's own folder only, the files of the store's naming form that no record names and
    // that are older than the store's last write (the newest file a record names); nothing when
    // no record names a file. Returns how many went.
    int RemoveOrphanFiles() const;
    // A new random uuid: 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewUuid() { return SavedColoringItemsController::NewUuid(); }

private:
    SavedColoringItemsController controller_;
};

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data

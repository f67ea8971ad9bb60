/*
 * Keeps saved pictures as three JPEG files each, tied together by a uuid, plus a newest-first list
 * of records stored as one text in the player preferences. Save writes the files first and then
 * adds the record, which may push an older picture out; Get and Latest answer from the list in
 * memory without looking at the files. The controller reads the stored list when it is built,
 * before the store's constructor body sweeps out files that no record names. That sweep depends on
 * the list being loaded already.
 */
#include "coloring/stores/local_coloring_gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "coloring/stores/coloring_info_holder.h"
#include "coloring/stores/file_texture_loader.h"
#include "core/util/type_name.h"
#include "engine/app/application.h"
#include "engine/core/excerpt.h"
#include "engine/image/image_conversion.h"
#include "engine/log/log.h"
#include "engine/prefs/player_prefs.h"

namespace Tamblin::Activities::VorboCrayonFactory::Data {

using QXV::Data::StickerImageType;
using Controller = LocalColoringGallery::SavedColoringItemsController;

namespace {

// The list is one unescaped text: these would split a record.
bool HoldsSeparator(const std::string& text) {
    return text.find_first_of(":;") != std::string::npos;
}

// Builds the locations from the uuid alone; nothing here checks that the files exist.
GalleryItem ItemOf(const SavedColoringItem& record) {
    return GalleryItem(record.id, record.category,
                       GalleryItem::UriOf(LocalColoringGallery::GetFullUserImagePath(
                           record.uuid, StickerImageType::UserComposite)),
                       GalleryItem::UriOf(LocalColoringGallery::GetFullUserImagePath(
                           record.uuid, StickerImageType::UserUI_512)),
                       GalleryItem::UriOf(LocalColoringGallery::GetFullUserImagePath(
                           record.uuid, StickerImageType::UserColor)));
}

}  // namespace

// --- the saved-pictures list ------------------------------------------------------------------

Controller::SavedColoringItemsController() {
    const std::string text = ColoringSaveString();
    const std::string_view all(text);
    // A stored text of any size costs one pass and a bounded log: records past the limit are
    // not read, and only the first few broken ones are named.
    constexpr int kNamedBroken = 5;
    int broken = 0;
    std::size_t start = 0;
    // `start` may equal the size, which reads an empty last piece; one step later it is past the
    // end and the loop stops. For "a:b" (size 3) the pieces are [0, 1) and [2, 3), then start is
    // 4.
    while (start <= all.size()) {
        const std::size_t end = std::min(all.find(':', start), all.size());
        const std::string_view piece = all.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        // Tested after empty pieces are skipped, so a trailing ':' on a full list raises no
        // warning. The text is newest first, so what is left unread is the oldest part. It stays
        // in the stored text until the next Write.
        if (static_cast<int>(items_.size()) == MAX_AMOUNT) {
            engine::Debug::LogWarning(fmt::format(
                "LocalColoringGallery: '{0}' holds more than {1} saved picture records; the "
                "older ones were dropped",
                savesKey, MAX_AMOUNT));
            break;
        }
        try {
            // The record's constructor parses the piece and throws invalid_argument on a broken
            // one; emplace_back then leaves the list as it was.
            items_.emplace_back(piece);
        } catch (const std::invalid_argument& e) {
            // The format has no way to mend a broken record; the others are still good.
            if (++broken <= kNamedBroken)
                engine::Debug::LogWarning(
                    fmt::format("LocalColoringGallery: skipped the saved picture record '{0}': {1}",
                                engine::Excerpt(piece, 200), e.what()));
        }
    }
    if (broken > kNamedBroken)
        engine::Debug::LogWarning(
            fmt::format("LocalColoringGallery: skipped {0} more saved picture records of '{1}'",
                        broken - kNamedBroken, savesKey));
}

std::string Controller::ColoringSaveString() const {
    return engine::PlayerPrefs::GetString(savesKey, "");
}

void Controller::SetColoringSaveString(const std::string& value) {
    engine::PlayerPrefs::SetString(savesKey, value);
}

void Controller::Add(SavedColoringItem item) {
    // Putting the new record in front keeps the list newest first, which Get, Latest, GetByPage
    // and the eviction below rely on.
    items_.insert(items_.begin(), std::move(item));
    ColoringInfoHolder::SetInitialScreen(SubmenuInitialScreen::Gallery);

    const SavedColoringItem& added = items_.front();
    const SavedColoringItem* chosen = nullptr;
    int samePage = 0;
    // Counts the pictures of the new one's page, itself included, matching on both id and
    // category.
    for (const auto& record : items_)
        if (record.category == added.category && record.id == added.id) {
            ++samePage;
            chosen = &record;  // the last one seen is the oldest of the page
        }
    // The page limit comes first: a page over its limit loses its own oldest picture even when the
    // whole list has room. Otherwise the oldest of all goes, and only when the list is over
    // MAX_AMOUNT. At most one picture leaves per call.
    if (samePage <= MAX_AMOUNT_PER_PAGE)
        chosen = static_cast<int>(items_.size()) > MAX_AMOUNT ? &items_.back() : nullptr;

    // A copy, because `chosen` points into items_ and erasing moves or destroys the record behind
    // it, while the uuid is still needed to delete the files.
    std::string evicted;
    if (chosen) {
        evicted = chosen->uuid;
        auto it = std::find_if(items_.begin(), items_.end(),
                               [&](const SavedColoringItem& r) { return r.uuid == evicted; });
        if (it != items_.end()) items_.erase(it);
    }
    // The files go only once the list without them is stored: a run killed in between leaves
    // files no record names, which the next start sweeps, never a listed picture without files.
    if (Write() && !evicted.empty()) LocalColoringGallery::DeleteUserImages(evicted);
}

// Joins the records with ':' between them, the form the constructor splits again, and returns
// whether the preferences were saved. Add calls this for every new picture, evicting or not, and
// keeps the evicted files when it returns false.
bool Controller::Write() {
    std::string text;
    for (const auto& record : items_) {
        if (!text.empty()) text += ':';
        text += record.ToString();
    }
    SetColoringSaveString(text);
    return engine::PlayerPrefs::store().Save();
}

// The pointer leads into items_, so it must not be kept across an Add, which shifts the records.
const SavedColoringItem* Controller::GetByUuid(const std::string& uuid) const {
    for (const auto& record : items_)
        if (record.uuid == uuid) return &record;
    return nullptr;
}

// The first match is the page's newest picture, as the list is newest first.
const SavedColoringItem* Controller::GetByPage(const PageContentData& page) const {
    for (const auto& record : items_)
        if (record.id == page.ID() && record.category == page.Category()) return &record;
    return nullptr;
}

// A missing or undecodable file gives null. The caller frees the result with
// FileTextureLoader::DestroySprite, which takes the texture along.
engine::Sprite* Controller::LoadUserSprite(const std::string& uuid, StickerImageType type) {
    return QXV::Data::FileTextureLoader::LoadSprite(
        LocalColoringGallery::GetFullUserImagePath(uuid, type), QXV::Data::kPicturePixels);
}

// Makes 32 random hex digits in groups joined by dashes, 36 characters in all. None of them is ':'
// or ';', so the result fits both a record and a file name.
std::string Controller::NewUuid() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string out;
    for (int group : {8, 4, 4, 4, 12}) {
        if (!out.empty()) out += '-';
        for (int i = 0; i < group; ++i) out += "0123456789abcdef"[digit(source)];
    }
    return out;
}

// --- the store --------------------------------------------------------------------------------

LocalColoringGallery::LocalColoringGallery() {
    // Advancing through the folder can throw even though the sweep mostly uses error codes; caught
    // here, it does not stop the store from being built.
    try {
        RemoveOrphanFiles();
    } catch (const std::filesystem::filesystem_error& e) {
        // The pictures themselves are fine; start-up goes on.
        engine::Debug::LogWarning(fmt::format(
            "LocalColoringGallery: looking for orphan picture files failed: {0}", e.what()));
    }
}

// Deletes files that look like this store's, are named by no record and are older than the newest
// listed file. Returns how many went.
int LocalColoringGallery::RemoveOrphanFiles() const {
    namespace fs = std::filesystem;
    constexpr StickerImageType kTypes[] = {
        StickerImageType::UserComposite, StickerImageType::UserUI_512, StickerImageType::UserColor};
    std::error_code ec;
    // The folder every picture file goes to.
    const fs::path folder = fs::path(GetFullUserImagePath("", StickerImageType::UserColor))
                                .parent_path()
                                .lexically_normal();
    if (!fs::is_directory(folder, ec)) return 0;
    std::set<fs::path> named;
    std::optional<fs::file_time_type> lastWrite;
    for (const auto& record : controller_.SavedColoringItems())
        for (StickerImageType type : kTypes) {
            // Normalised the same way as the folder and the directory entries, since the paths are
            // compared as text parts and not looked up on disk.
            fs::path path = fs::path(GetFullUserImagePath(record.uuid, type)).lexically_normal();
            // A uuid read from the stored text could hold a slash: "a/b" would lead to a
            // subfolder, which this sweep leaves out.
            if (path.parent_path() != folder) continue;
            const auto time = fs::last_write_time(path, ec);
            // A listed file that is missing sets the error code and does not count towards the
            // newest time, but its path is still recorded as named.
            if (!ec && (!lastWrite || time > *lastWrite)) lastWrite = time;
            named.insert(std::move(path));
        }
    // With no listed file on disk there is nothing to compare ages with, so an empty or lost list
    // removes nothing.
    if (!lastWrite) return 0;
    // Only files this store makes: "<uuid>_<type name>.jpg".
    auto ours = [&](const std::string& name) {
        for (StickerImageType type : kTypes) {
            const std::string suffix =
                fmt::format("_{0}.jpg", QXV::Data::StickerImageTypeName(type));
            // The strict size test asks for at least one character before the suffix.
            if (name.size() > suffix.size() && name.ends_with(suffix)) return true;
        }
        return false;
    };
    int removed = 0;
    // The error code covers only opening the folder; the loop's own steps report failure by
    // throwing, which the constructor catches.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // is_regular_file follows links, so a link to a file needs the second test to be passed
        // over.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        const fs::path path = entry.path().lexically_normal();
        if (named.contains(path) || !ours(path.filename().string())) continue;
        const auto time = entry.last_write_time(ec);
        // With the newest listed file at 10:05, an unnamed file from 10:03 goes and one from 10:07
        // stays. This spares pictures whose images were written but whose record never reached the
        // stored list. A file whose time cannot be read stays too.
        if (ec || time >= *lastWrite) continue;
        if (fs::remove(path, ec)) ++removed;
    }
    if (removed > 0)
        engine::Debug::Log(fmt::format(
            "LocalColoringGallery: removed {0} picture files that no saved picture names",
            removed));
    return removed;
}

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

// Every standard exception, from the missing image to a full disk, ends as two log lines and
// false, so Save can try the other images and clean up afterwards.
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
        // Writes may sit in the stream's buffer; flushing before the test brings a late failure to
        // light, which the destructor would swallow.
        out.flush();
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

engine::Texture2D* LocalColoringGallery::TryLoadUserTexture(const std::string& uuid,
                                                            StickerImageType type,
                                                            bool markNonReadable) {
    return QXV::Data::FileTextureLoader::LoadTexture(GetFullUserImagePath(uuid, type),
                                                     markNonReadable, QXV::Data::kPicturePixels);
}

// Tries all three types whatever happens to each; a missing file or a failed removal is passed
// over silently. That lets Save call it after a partial write.
void LocalColoringGallery::DeleteUserImages(const std::string& uuid) {
    for (StickerImageType type : {StickerImageType::UserComposite, StickerImageType::UserUI_512,
                                  StickerImageType::UserColor}) {
        std::filesystem::path path = GetFullUserImagePath(uuid, type);
        std::error_code ec;
        if (std::filesystem::is_directory(path.parent_path(), ec))
            std::filesystem::remove(path, ec);
    }
}

SingleValueEnumerator<bool> LocalColoringGallery::Save(const GallerySaveRequest& request) {
    // Tested before any file is written, so a refusal leaves nothing to clean up. An id such as
    // "cat:1" would be cut in two when the list is read back.
    if (HoldsSeparator(request.Id) || HoldsSeparator(request.Category)) {
        engine::Debug::LogError(fmt::format(
            "LocalColoringGallery::Save - the page id '{0}' or category '{1}' holds ':' or ';', "
            "which the saved pictures list cannot keep; nothing was saved.",
            request.Id, request.Category));
        return SingleValueEnumerator<bool>(false);
    }
    std::string uuid = NewUuid();
    // The three calls are separate statements so that each image is tried and each failure logged;
    // joined with && the first failure would hide the rest.
    bool color = TrySaveUserImage(request.UserColor.get(), uuid, StickerImageType::UserColor);
    bool composite =
        TrySaveUserImage(request.UserComposite.get(), uuid, StickerImageType::UserComposite);
    bool ui = TrySaveUserImage(request.UserUI.get(), uuid, StickerImageType::UserUI_512);
    if (!(color && composite && ui)) {
        // A picture with a file missing would be listed for good and could push a whole one out.
        DeleteUserImages(uuid);
        return SingleValueEnumerator<bool>(false);
    }
    // The record is added only once its files are complete, so the list does not name a
    // half-written picture. The answer below speaks for the images alone, as Add returns nothing.
    controller_.Add(SavedColoringItem(request.Id, uuid, request.Category));
    return SingleValueEnumerator<bool>(true);
}

SingleValueEnumerator<std::vector<GalleryItem>> LocalColoringGallery::Get(int max) {
    std::vector<GalleryItem> out;
    const auto& items = controller_.SavedColoringItems();
    // For a `max` of 0 or less the loop does not run and the result is empty; a large one stops at
    // the end of the list.
    for (int i = 0; i < max && i < static_cast<int>(items.size()); ++i)
        out.push_back(ItemOf(items[static_cast<std::size_t>(i)]));
    return SingleValueEnumerator<std::vector<GalleryItem>>(std::move(out));
}

SingleValueEnumerator<GalleryItem> LocalColoringGallery::Latest(const std::string& id,
                                                                const std::string& category) {
    // The first match is the newest, so the search can stop there.
    for (const auto& record : controller_.SavedColoringItems())
        if (record.id == id && record.category == category)
            return SingleValueEnumerator<GalleryItem>(ItemOf(record));
    // A default item has an empty Id, which callers read as no picture.
    return SingleValueEnumerator<GalleryItem>(GalleryItem{});
}

}  // namespace Tamblin::Activities::VorboCrayonFactory::Data

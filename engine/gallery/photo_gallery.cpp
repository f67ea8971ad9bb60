/*
 * Simulates a device photo gallery on top of the app's data folder, with all its state held in one
 * GalleryState of the current world. The host side sets permissions and failures there, and the
 * game side reads them when it checks, requests or saves. A save passes the permission check, then
 * the name check, then Write, and its outcome travels as a path that is empty on failure. The
 * completion callback is queued on the main thread loop.
 */
#include "engine/gallery/photo_gallery.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/application.h"
#include "engine/image/image_conversion.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/render/texture2d.h"
#include "engine/threading/main_thread_loop.h"

namespace engine {

namespace {

// The defaults let a world that configures nothing save at once. `answer` has no effect until a
// request copies it into `write`.
struct GalleryState {
    explicit GalleryState(World&) {}
    GalleryPermission write = GalleryPermission::Granted;
    GalleryPermission answer = GalleryPermission::Granted;
    int requests = 0;
    bool writesFail = false;
    std::vector<GallerySavedFile> saved;
};

GalleryState& State() {
    return World::Current().GetSystem<GalleryState>();
}

// Writes the PNG; the stored path, or empty when it could not be written.
std::string Write(const Texture2D& image, std::string_view album, std::string_view fileName) {
    if (Application::persistentDataPath().empty()) return {};
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(image);
    if (png.empty()) return {};
    const std::filesystem::path folder = PhotoGallery::AlbumFolder(album);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories also returns false when the folder already exists, so the error code is
    // what tells a failure.
    if (ec) return {};
    const std::filesystem::path path = folder / std::string(fileName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    out.close();
    // Checked after close(), which flushes: a failed open, write or flush all leave the stream in
    // a failed state. The partial file is then removed, and the error code overload keeps that
    // removal from throwing.
    if (!out) {
        std::filesystem::remove(path, ec);
        return {};
    }
    return path.string();
}

}  // namespace

std::string_view GalleryPermissionName(GalleryPermission permission) {
    switch (permission) {
        case GalleryPermission::Denied:
            return "Denied";
        case GalleryPermission::Granted:
            return "Granted";
        case GalleryPermission::ShouldAsk:
            return "ShouldAsk";
    }
    return "Denied";
}

GalleryPermission PhotoGallery::CheckPermission(GalleryPermissionType type,
                                                GalleryMediaType /*mediaType*/) {
    return type == GalleryPermissionType::Write ? State().write : GalleryPermission::Granted;
}

// Counts every request, reads included, but only a write request that is not yet granted takes the
// host's answer. With `write` ShouldAsk and `answer` Denied it returns Denied, and a later request
// takes the answer again.
GalleryPermission PhotoGallery::RequestPermission(GalleryPermissionType type,
                                                  GalleryMediaType mediaType) {
    auto& state = State();
    ++state.requests;
    if (type == GalleryPermissionType::Write && state.write != GalleryPermission::Granted)
        state.write = state.answer;
    return CheckPermission(type, mediaType);
}

// ".." is refused anywhere in the name, so "a..b.png" fails too.
bool PhotoGallery::IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Expects a plain name: joining an absolute path would drop the data folder in front of it.
// SaveImageToGallery checks the album before Write gets here.
std::string PhotoGallery::AlbumFolder(std::string_view album) {
    return (std::filesystem::path(Application::persistentDataPath()) / "Gallery" /
            std::string(album))
        .string();
}

// Does not ask for permission: ShouldAsk is returned like Denied, and in both cases the callback
// is never called.
GalleryPermission PhotoGallery::SaveImageToGallery(const Texture2D* image, std::string_view album,
                                                   std::string_view fileName,
                                                   GalleryMediaSaveCallback callback) {
    auto& state = State();
    const GalleryPermission permission = state.write;
    if (permission != GalleryPermission::Granted) return permission;

    std::string path;
    // A null image, a forced failure or a refused name leaves `path` empty, which the callback
    // reports as a failed save.
    if (image && !state.writesFail && IsPlainName(album) && IsPlainName(fileName))
        path = Write(*image, album, fileName);
    // One record per successful save: storing "a.png" twice in an album leaves one file but two
    // records.
    if (!path.empty())
        state.saved.push_back(
            {std::string(album), std::string(fileName), path, Time::frameCount()});
    // The plugin answers from its own thread; the answer reaches the game on the main thread,
    // never inside the call.
    MainThreadLoop::Current().AddPoller(LoopTiming::Update, [path, callback] {
        if (callback) callback(!path.empty(), path);
        return true;
    });
    return permission;
}

GalleryPermission PhotoGalleryHost::writePermission() {
    return State().write;
}

void PhotoGalleryHost::SetWritePermission(GalleryPermission permission) {
    State().write = permission;
}

GalleryPermission PhotoGalleryHost::requestAnswer() {
    return State().answer;
}

void PhotoGalleryHost::SetRequestAnswer(GalleryPermission permission) {
    State().answer = permission;
}

int PhotoGalleryHost::permissionRequests() {
    return State().requests;
}

void PhotoGalleryHost::SetWritesFail(bool fail) {
    State().writesFail = fail;
}

std::vector<GallerySavedFile> PhotoGalleryHost::savedFiles() {
    return State().saved;
}

}  // namespace engine

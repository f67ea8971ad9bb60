#pragma once
// The device photo gallery as a stand-in for its plugin. Images are saved as PNG into an album:
// a folder "Gallery/<album>" of the app's data folder, where tests and the player can see them.
// The write permission is the host's to set (`PhotoGalleryHost`); asking for it gives the answer
// the host set for a request.
//
// A save answers at once with the write permission. Only when it is granted is the image
// written; the completion then runs on a later frame on the main thread, with the stored file's
// path, or with failure and an empty path when the write failed. Album and file names must be
// plain names: one with a path separator, "..", or nothing at all is refused (a failed save).
// An image saved again under the same name replaces the earlier file. State is per world.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture2D;

enum class GalleryPermission { Denied = 0, Granted = 1, ShouldAsk = 2 };
// The member's name ("Granted").
std::string_view GalleryPermissionName(GalleryPermission permission);

enum class GalleryPermissionType { Read = 0, Write = 1 };
enum class GalleryMediaType { Image = 1, Video = 2, Audio = 4 };

// Success, and the path of the stored file (empty on failure).
using GalleryMediaSaveCallback = std::function<void(bool success, const std::string& path)>;

class PhotoGallery {
public:
    static GalleryPermission CheckPermission(GalleryPermissionType type,
                                             GalleryMediaType mediaType);
    // The user's answer (the host's) becomes the permission's state and is returned.
    static GalleryPermission RequestPermission(GalleryPermissionType type,
                                               GalleryMediaType mediaType);
    static GalleryPermission SaveImageToGallery(const Texture2D* image, std::string_view album,
                                                std::string_view fileName,
                                                GalleryMediaSaveCallback callback);

    // No path separator, no "..", not empty.
    static bool IsPlainName(std::string_view name);
    // The folder of an album in the data folder.
    static std::string AlbumFolder(std::string_view album);
};

// One image the gallery stored.
struct GallerySavedFile {
    std::string album;
    std::string fileName;
    std::string path;
    int frame = 0;  // Time::frameCount at the save
};

// The host's side of the stand-in, for the current world.
class PhotoGalleryHost {
public:
    // Write permission for images (Granted unless set); read permission is always granted.
    static GalleryPermission writePermission();
    static void SetWritePermission(GalleryPermission permission);
    // What a permission request turns the write permission into (Granted unless set).
    static GalleryPermission requestAnswer();
    static void SetRequestAnswer(GalleryPermission permission);
    static int permissionRequests();
    // While set, writes fail as on a full device.
    static void SetWritesFail(bool fail);
    static std::vector<GallerySavedFile> savedFiles();
};

}  // namespace engine

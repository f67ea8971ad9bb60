#pragma once
// Device file-system facts the studio checks before saving to the gallery.
#include <cstdint>

namespace Quillmoth::Utils {

class FileSystemUtils {
public:
    // Free bytes of the volume holding the app's data folder; -1 when that cannot be told (and
    // always inside the editor).
    static std::int64_t GetFreeDiskSpaceBytes();
    // The device's settings screen cannot be opened from the app on Android.
    static bool CanOpenSettings();
    static void OpenSettings();
};

}  // namespace Quillmoth::Utils

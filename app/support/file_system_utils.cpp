/*
 * Asks Android's StatFs for the free bytes on the volume of the app's data path, picking the Java
 * calls by SDK level. A Java failure is logged and becomes -1, so callers need no exception
 * handling of their own.
 */
#include "app/support/file_system_utils.h"

#include <exception>

#include "engine/android/android_java.h"
#include "engine/app/application.h"
#include "engine/log/log.h"

namespace Quillmoth::Utils {

namespace {
// The first level with the 64-bit byte count.
constexpr int kAvailableBytesSdk = 18;
}  // namespace

std::int64_t FileSystemUtils::GetFreeDiskSpaceBytes() {
    if (engine::Application::isEditor()) return -1;
    try {
        const int sdk =
            engine::AndroidJavaClass("android/os/Build$VERSION").GetStatic<int>("SDK_INT");
        engine::AndroidJavaObject statFs;
        // The inner catch gives a path that StatFs rejects its own message; failures in the other
        // Java calls reach the outer catch.
        try {
            statFs = engine::AndroidJavaObject("android.os.StatFs",
                                               engine::Application::persistentDataPath());
        } catch (const engine::AndroidJavaException&) {
            engine::Debug::LogError("GetFreeDiskSpaceBytes - Failed to init StatFs");
            return -1;
        }
        // Levels below 18 lack getAvailableBytes. With 1,000,000 blocks of 4,096 bytes the product
        // is 4,096,000,000, above the int limit of 2,147,483,647, so each factor is widened first.
        if (sdk < kAvailableBytesSdk) {
            // Both are Java ints: multiplied as such they overflow past 2 GiB.
            return static_cast<std::int64_t>(statFs.Call<int>("getAvailableBlocks")) *
                   static_cast<std::int64_t>(statFs.Call<int>("getBlockSize"));
        }
        return statFs.Call<std::int64_t>("getAvailableBytes");
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return -1;
    }
}

bool FileSystemUtils::CanOpenSettings() {
    return false;
}

void FileSystemUtils::OpenSettings() {}

}  // namespace Quillmoth::Utils

#pragma once
// The simulated device behind the Java bridge: what the host sets, what the engine's Java
// stand-ins record, and the Java side's own events (message clicks, permission answers), which
// arrive on Java threads as on a device.
//
// Classes registered by the engine (names as the game passes them):
// - kEnginePlayerClass "engine.player.EnginePlayer", the engine's Android player class: static
//   field "currentActivity", the activity (class "android.app.Activity"), or null when the host
//   says there is none (SetHasActivity(false), as off Android). The activity's
//   "getApplicationContext" gives the application context ("android.content.Context";
//   "getPackageName" is Application::identifier()).
// - "com.quillmoth.nativeappstore.NativeAppStoreController": no-argument constructor;
//   "OpenAppInStore"(link) records the link (storeLinks) and hands it to Application::OpenURL.
// - "com.wexlow.utils.SharedFiles": static "EnableLogging"() (recorded), "retrieve"(activity,
//   fileName, callback proxy) reads the shared file on a new Java thread and calls the proxy's
//   "onDataRetrieved"(text), empty text when the file is absent or unreadable; "setUUID"(activity,
//   fileName, text) writes it at once (whole, through a temporary file). Shared files live in
//   sharedFolder(). A file name must be a plain name: separators, "." and ".." raise
//   "java.lang.IllegalArgumentException", so no name reaches outside the folder.
// - "android.os.Build$VERSION" (also "android/os/Build$VERSION"): static int "SDK_INT", sdkInt().
// - "android.os.StatFs"(path): the space of the volume holding path, read at construction from
//   the file system (block size 4096) or from the host's SetStorageSpace. "getAvailableBlocks"
//   and "getBlockSize" are Java ints (the block count clamped to the int range),
//   "getAvailableBytes", "getAvailableBlocksLong" and "getBlockSizeLong" longs. A path the file
//   system cannot answer for raises "java.lang.IllegalArgumentException" (without an override).
// - "com.quillmoth.firebase.inappmessaging.EngineFIAMManager": static
//   "getFIAMManagerImpl"(context, activity) gives the one manager; its
//   "setMessageClickWithActionCallback"(proxy) keeps the click callback, its field "mContext" is
//   the context it was first made with. ClickInAppMessage calls the callback's
//   "onMessageClickedWithActionCallback"(message) on a Java thread; the message
//   ("com.quillmoth.firebase.inappmessaging.EngineFIAMMessage") answers "getMessageId",
//   "getCampaignName", "getDisplayType" (int), "getAgeGateEnabled" (boolean), "getActionUrl".
// - "com.wexlow.permissionmanager.PermissionFragment": static "getInstance"(activity) gives the
//   fragment (null for a null activity or when the host removed it); "isPermissionGranted"
//   (permission) answers from the granted set; "requestPermission"(proxy of
//   "...PermissionFragment$PermissionRequest") asks the proxy's "getPermissionID",
//   "getRequestID" and "getRationale" at once and keeps the request until AnswerPermission
//   calls its "onGranted"() or "onDenied"() on a Java thread.
// - "java.util.Locale": static "getDefault"() gives the device's default locale, whose
//   "getLanguage" and "getCountry" answer the host's SetDefaultLocale (default "en", "US"), as
//   given; the constructor (language[, country]) makes one of those too.
//
// The state is process-wide and thread-safe (one lock; shared files under a second). Reset
// returns a fresh device: hosts and test fixtures call it at the start of a run, since creating
// a world does not. It waits for the Java threads first.
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/log.h"

namespace engine {

inline constexpr std::string_view kEnginePlayerClass = "engine.player.EnginePlayer";

// What a Java message of in-app messaging carries.
struct InAppMessageData {
    std::string messageId;
    std::string campaignName;
    int displayType = 0;
    bool ageGateEnabled = false;
    std::string actionUrl;
};

// A request the permission fragment received.
struct PermissionRequestRecord {
    std::string permission;
    int requestId = 0;
    std::string rationale;
    bool answered = false;
    bool granted = false;
};

// The device's default locale as Java reports it: a language code and a country code, either of
// which may be empty.
struct DeviceLocale {
    std::string language = "en";
    std::string country = "US";
};

// Free space the host reports in place of the file system's.
struct StorageSpace {
    std::int64_t availableBytes = 0;
    int blockSize = 4096;
};

namespace detail {
void StartJavaThread(std::function<void()> work);
}

class AndroidDevice {
public:
    static void Reset();

    // ---- host settings ----
    static int sdkInt();  // default 33
    static void SetSdkInt(int level);
    static bool hasActivity();  // default true
    static void SetHasActivity(bool has);
    // The folder of shared files: the host's, or else "shared" beside the data folder
    // (<persistentDataPath>/../shared); empty when neither is known. The data folder is read at
    // each call, so the host sets it before the run.
    static std::string sharedFolder();
    static void SetSharedFolder(std::string folder);  // empty: the default
    // Every StatFs answers with these numbers instead of the file system's; nullopt: real.
    static void SetStorageSpace(std::optional<StorageSpace> space);
    static std::optional<StorageSpace> storageSpace();
    // Calls of that member ("<init>" for the constructor) raise AndroidJavaException with
    // `javaException` as its Java class and `message` as its detail, until cleared.
    static void SetFailure(std::string_view className, std::string member,
                           std::string javaException = "java.lang.RuntimeException",
                           std::string message = "simulated failure");
    static void ClearFailures();
    static void SetPermissionFragmentAvailable(bool available);  // default true
    static void SetPermissionGranted(const std::string& permission, bool granted);
    static DeviceLocale defaultLocale();  // default "en", "US"
    static void SetDefaultLocale(DeviceLocale locale);

    // ---- records ----
    static std::vector<std::string> storeLinks();
    static bool sharedFilesLoggingEnabled();
    static std::vector<PermissionRequestRecord> permissionRequests();
    static bool IsPermissionGranted(const std::string& permission);
    static bool hasInAppMessageCallback();

    // ---- the Java side's events, each on a new Java thread ----
    // The future is ready once the callback returned: true when a callback was set. An
    // exception of the callback is logged and rethrown by the future.
    static std::future<bool> ClickInAppMessage(InAppMessageData message);
    // Answers every open request for the permission, oldest first, on one Java thread; the
    // granted set takes the answer first (granting adds it, denying removes it). The future
    // gives the number of requests answered.
    static std::future<int> AnswerPermission(const std::string& permission, bool granted);

    // Runs `work` on a new Java thread. An exception is logged (as the Java side reports an
    // uncaught one) and also stored in the future.
    template <class Fn>
    static std::future<std::invoke_result_t<Fn&>> RunOnJavaThread(Fn work);
    // Waits until every Java thread started so far (and those they start) has ended.
    static void JoinJavaThreads();
};

template <class Fn>
std::future<std::invoke_result_t<Fn&>> AndroidDevice::RunOnJavaThread(Fn work) {
    using R = std::invoke_result_t<Fn&>;
    auto promise = std::make_shared<std::promise<R>>();
    auto future = promise->get_future();
    detail::StartJavaThread([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                work();
                promise->set_value();
            } else {
                promise->set_value(work());
            }
        } catch (const std::exception& e) {
            Debug::LogException(e);
            promise->set_exception(std::current_exception());
        } catch (...) {
            Debug::LogError("Unknown exception on a Java thread");
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

}  // namespace engine

#pragma once
// The simulated device behind the Java bridge: what the host sets and the Java threads the
// device's Java side runs on. Java classes the app brings (its Java plugins) register their
// stand-ins from the app's own folders and keep their records here (StandInState), so one
// Reset starts a fresh device for all of them.
//
// Classes registered by the engine, the platform's (names as the game passes them):
// - kEnginePlayerClass "engine.player.EnginePlayer", the engine's Android player class: static
//   field "currentActivity", the activity (class "android.app.Activity"), or null when the host
//   says there is none (SetHasActivity(false), as off Android). The activity's
//   "getApplicationContext" gives the application context ("android.content.Context";
//   "getPackageName" is Application::identifier()).
// - "android.os.Build$VERSION" (also "android/os/Build$VERSION"): static int "SDK_INT", sdkInt().
// - "android.os.StatFs"(path): the space of the volume holding path, read at construction from
//   the file system (block size 4096) or from the host's SetStorageSpace. "getAvailableBlocks"
//   and "getBlockSize" are Java ints (the block count clamped to the int range),
//   "getAvailableBytes", "getAvailableBlocksLong" and "getBlockSizeLong" longs. A path the file
//   system cannot answer for raises "java.lang.IllegalArgumentException" (without an override).
// - "java.util.Locale": static "getDefault"() gives the device's default locale, whose
//   "getLanguage" and "getCountry" answer the host's SetDefaultLocale (default "en", "US"), as
//   given; the constructor (language[, country]) makes one of those too.
//
// The state is process-wide and thread-safe (one lock). Reset returns a fresh device: hosts and
// test fixtures call it at the start of a run, since creating a world does not. It waits for the
// Java threads first.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/log/log.h"

namespace engine {

inline constexpr std::string_view kEnginePlayerClass = "engine.player.EnginePlayer";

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
std::shared_ptr<void> StandInState(std::type_index type, std::shared_ptr<void> (*make)());
}  // namespace detail

class AndroidDevice {
public:
    static void Reset();

    // ---- host settings ----
    static int sdkInt();  // default 33
    static void SetSdkInt(int level);
    static bool hasActivity();  // default true
    static void SetHasActivity(bool has);
    // Every StatFs answers with these numbers instead of the file system's; nullopt: real.
    static void SetStorageSpace(std::optional<StorageSpace> space);
    static std::optional<StorageSpace> storageSpace();
    // Calls of that member ("<init>" for the constructor) raise AndroidJavaException with
    // `javaException` as its Java class and `message` as its detail, until cleared.
    static void SetFailure(std::string_view className, std::string member,
                           std::string javaException = "java.lang.RuntimeException",
                           std::string message = "simulated failure");
    static void ClearFailures();
    static DeviceLocale defaultLocale();  // default "en", "US"
    static void SetDefaultLocale(DeviceLocale locale);

    // The state one stand-in keeps on the device (its records and its own host settings): one T
    // per device, default-made on first use and dropped by Reset, after the Java threads have
    // ended. T locks what it shares itself; a holder keeps its T past a Reset.
    template <class T>
    static std::shared_ptr<T> StandInState();

    // Runs `work` on a new Java thread. An exception is logged (as the Java side reports an
    // uncaught one) and also stored in the future.
    template <class Fn>
    static std::future<std::invoke_result_t<Fn&>> RunOnJavaThread(Fn work);
    // Waits until every Java thread started so far (and those they start) has ended.
    static void JoinJavaThreads();
};

template <class T>
std::shared_ptr<T> AndroidDevice::StandInState() {
    return std::static_pointer_cast<T>(
        detail::StandInState(std::type_index(typeid(T)),
                             []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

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

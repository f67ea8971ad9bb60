#include "engine/android/android_device.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/android/android_java.h"
#include "engine/android/device_state.h"
#include "engine/app/application.h"
#include "engine/log/run_logged.h"

namespace engine {

namespace detail {

namespace {

struct JavaThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
};

struct JavaThreads {
    std::mutex mutex;
    std::vector<JavaThread> threads;

    JavaThreads() {
        // Made first, so they outlive the threads joined below at exit.
        DeviceState();
        JavaClassRegistry::Find("");
    }
    ~JavaThreads() { Join(); }

    void Join() {
        std::vector<JavaThread> self;  // a Java thread waiting for the others
        for (;;) {
            std::vector<JavaThread> batch;
            {
                std::lock_guard lock(mutex);
                batch.swap(threads);
            }
            if (batch.empty()) break;
            for (auto& t : batch) {
                if (t.thread.get_id() == std::this_thread::get_id())
                    self.push_back(std::move(t));
                else
                    t.thread.join();
            }
        }
        std::lock_guard lock(mutex);
        for (auto& t : self) threads.push_back(std::move(t));
    }

    void Start(std::function<void()> work) {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard lock(mutex);
        // Ended threads are joined here, so a long run does not pile them up.
        std::erase_if(threads, [](JavaThread& t) {
            if (!t.finished->load()) return false;
            t.thread.join();
            return true;
        });
        threads.push_back({std::thread([work = std::move(work), finished] {
                               RunLogged(work, "work on a Java thread");
                               finished->store(true);
                           }),
                           finished});
    }
};

JavaThreads& TheJavaThreads() {
    static JavaThreads threads;
    return threads;
}

}  // namespace

AndroidDeviceState& DeviceState() {
    static AndroidDeviceState state;
    return state;
}

void CheckInjectedFailure(const std::string& className, const std::string& member) {
    auto& s = DeviceState();
    std::pair<std::string, std::string> failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.failures.empty()) return;
        auto it = s.failures.find({className, member});
        if (it == s.failures.end()) return;
        failure = it->second;
    }
    throw AndroidJavaException(failure.first, failure.second);
}

void StartJavaThread(std::function<void()> work) {
    TheJavaThreads().Start(std::move(work));
}

}  // namespace detail

using detail::DeviceState;

namespace {
template <class Fn>
auto Locked(Fn&& fn) {
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    return fn(s);
}
}  // namespace

void AndroidDevice::Reset() {
    JoinJavaThreads();
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    s.sdkInt = 33;
    s.hasActivity = true;
    s.sharedFolder.clear();
    s.storage.reset();
    s.failures.clear();
    s.storeLinks.clear();
    s.sharedFilesLogging = false;
    s.activity.reset();
    s.context.reset();
    s.fiamManager.reset();
    s.fiamContext.reset();
    s.fiamClickCallback.reset();
    s.fragmentAvailable = true;
    s.fragment.reset();
    s.permissionRequests.clear();
    s.granted.clear();
    s.defaultLocale = DeviceLocale();
}

int AndroidDevice::sdkInt() {
    return Locked([&](auto& s) { return s.sdkInt; });
}

void AndroidDevice::SetSdkInt(int level) {
    Locked([&](auto& s) { s.sdkInt = level; });
}

bool AndroidDevice::hasActivity() {
    return Locked([&](auto& s) { return s.hasActivity; });
}

void AndroidDevice::SetHasActivity(bool has) {
    Locked([&](auto& s) { s.hasActivity = has; });
}

std::string AndroidDevice::sharedFolder() {
    {
        auto& s = DeviceState();
        std::lock_guard lock(s.mutex);
        if (!s.sharedFolder.empty()) return s.sharedFolder;
    }
    const std::string& data = Application::persistentDataPath();
    if (data.empty()) return {};
    auto folder = std::filesystem::path(data).lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "data/" names "data" too
    return (folder.parent_path() / "shared").string();
}

void AndroidDevice::SetSharedFolder(std::string folder) {
    Locked([&](auto& s) { s.sharedFolder = std::move(folder); });
}

void AndroidDevice::SetStorageSpace(std::optional<StorageSpace> space) {
    Locked([&](auto& s) { s.storage = space; });
}

std::optional<StorageSpace> AndroidDevice::storageSpace() {
    return Locked([&](auto& s) { return s.storage; });
}

void AndroidDevice::SetFailure(std::string_view className, std::string member,
                               std::string javaException, std::string message) {
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    s.failures[{NormalizeJavaClassName(className), std::move(member)}] = {std::move(javaException),
                                                                          std::move(message)};
}

void AndroidDevice::ClearFailures() {
    Locked([&](auto& s) { s.failures.clear(); });
}

void AndroidDevice::SetPermissionFragmentAvailable(bool available) {
    Locked([&](auto& s) { s.fragmentAvailable = available; });
}

void AndroidDevice::SetPermissionGranted(const std::string& permission, bool granted) {
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    if (granted)
        s.granted.insert(permission);
    else
        s.granted.erase(permission);
}

DeviceLocale AndroidDevice::defaultLocale() {
    return Locked([&](auto& s) { return s.defaultLocale; });
}

void AndroidDevice::SetDefaultLocale(DeviceLocale locale) {
    Locked([&](auto& s) { s.defaultLocale = std::move(locale); });
}

std::vector<std::string> AndroidDevice::storeLinks() {
    return Locked([&](auto& s) { return s.storeLinks; });
}

bool AndroidDevice::sharedFilesLoggingEnabled() {
    return Locked([&](auto& s) { return s.sharedFilesLogging; });
}

std::vector<PermissionRequestRecord> AndroidDevice::permissionRequests() {
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    std::vector<PermissionRequestRecord> records;
    for (const auto& pending : s.permissionRequests) records.push_back(pending.record);
    return records;
}

bool AndroidDevice::IsPermissionGranted(const std::string& permission) {
    return Locked([&](auto& s) { return s.granted.count(permission) != 0; });
}

bool AndroidDevice::hasInAppMessageCallback() {
    return Locked([&](auto& s) { return s.fiamClickCallback != nullptr; });
}

void AndroidDevice::JoinJavaThreads() {
    detail::TheJavaThreads().Join();
}

}  // namespace engine

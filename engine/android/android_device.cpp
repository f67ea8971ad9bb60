/*
 * Keeps the one process-wide simulated device and the threads its Java side runs on. Settings are
 * read and written under the single lock of DeviceState(), while the thread list has its own
 * mutex, so joining never holds the device lock. Work enters through StartJavaThread and is waited
 * for by JoinJavaThreads, which Reset calls before putting the settings back to their defaults.
 */
#include "engine/android/android_device.h"

#include <atomic>
#include <thread>

#include "engine/android/android_java.h"
#include "engine/android/device_state.h"
#include "engine/log/run_logged.h"

namespace engine {

namespace detail {

namespace {

struct JavaThread {
    std::thread thread;
    // Stored by the thread as its last step, so Start can tell an ended thread without blocking.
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

    // Takes the list out under the mutex but joins without it, since a running thread may itself
    // call Start. The loop repeats to catch threads started meanwhile.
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
                // A thread cannot join itself, so its entry is set aside and put back at the end
                // for a later Join.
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
            // The flag is set after the work has ended, so the join below is brief even with the
            // mutex held.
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

// Expects className in the normalised form SetFailure stores. The entry is not used up: the
// failure repeats on each call until cleared.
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

std::shared_ptr<void> StandInState(std::type_index type, std::shared_ptr<void> (*make)()) {
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    auto& slot = s.standIns[type];
    // Made under the lock, so two threads asking first share one state. If make throws, the slot
    // stays null and the next call tries again.
    if (!slot) slot = make();
    return slot;
}

}  // namespace detail

using detail::DeviceState;

namespace {
// Returns by value, so a getter hands out a copy taken under the lock, not a reference into the
// state.
template <class Fn>
auto Locked(Fn&& fn) {
    auto& s = DeviceState();
    std::lock_guard lock(s.mutex);
    return fn(s);
}
}  // namespace

void AndroidDevice::Reset() {
    // Comes before taking the lock, which running Java threads may need in order to finish.
    JoinJavaThreads();
    auto& s = DeviceState();
    // The stand-ins' states go after the lock is given back: they hold game proxies.
    std::map<std::type_index, std::shared_ptr<void>> standIns;
    std::lock_guard lock(s.mutex);
    standIns.swap(s.standIns);
    s.sdkInt = 33;
    s.hasActivity = true;
    s.storage.reset();
    s.failures.clear();
    s.activity.reset();
    s.context.reset();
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
    // Setting the same class and member again replaces the earlier failure.
    s.failures[{NormalizeJavaClassName(className), std::move(member)}] = {std::move(javaException),
                                                                          std::move(message)};
}

void AndroidDevice::ClearFailures() {
    Locked([&](auto& s) { s.failures.clear(); });
}

DeviceLocale AndroidDevice::defaultLocale() {
    return Locked([&](auto& s) { return s.defaultLocale; });
}

void AndroidDevice::SetDefaultLocale(DeviceLocale locale) {
    Locked([&](auto& s) { s.defaultLocale = std::move(locale); });
}

void AndroidDevice::JoinJavaThreads() {
    detail::TheJavaThreads().Join();
}

}  // namespace engine

/*
 * Simulates the Java permission fragment: it registers a Java class whose methods work on state
 * kept in the simulated device, and gives the host functions to steer and inspect that state. A
 * request is read out through its proxy, stored, and stays open until AnswerPermission takes the
 * proxy and calls it on a Java thread. One mutex guards the shared state, and it is not held while
 * a proxy is called.
 */
#include "app/permissions/permission_fragment_stand_in.h"

#include <mutex>
#include <set>
#include <utility>

#include "app/permissions/android_permission_manager.h"
#include "engine/android/android_device.h"
#include "engine/android/android_java.h"

namespace Quillmoth::PermissionManager {

namespace {

using engine::Arg;
using engine::FromJava;
using engine::JavaArgs;
using engine::JavaObjectRef;
using engine::JavaProxyRef;

// The record stays for inspection after the answer, while the proxy is given up at that moment.
struct PendingPermission {
    PermissionRequestRecord record;
    JavaProxyRef proxy;
};

// The mutex covers every other field here, since host calls and Java threads may reach them at the
// same time.
struct Device {
    std::mutex mutex;
    bool fragmentAvailable = true;
    JavaObjectRef fragment;
    std::vector<PendingPermission> requests;
    std::set<std::string> granted;
};

// Fetched anew for each operation instead of being cached, so that a reset of the device takes
// effect at once.
std::shared_ptr<Device> TheDevice() {
    return engine::AndroidDevice::StandInState<Device>();
}

struct PermissionFragment : engine::JavaInstance {
    PermissionFragment()
        : engine::JavaInstance(std::string(AndroidPermissionManager::FragmentClass)) {}
};

engine::JavaClassDef PermissionFragmentClass() {
    engine::JavaClassDef def(AndroidPermissionManager::FragmentClass);
    def.StaticMethodOf("getInstance", [](const JavaArgs& args) {
        JavaObjectRef activity = Arg<JavaObjectRef>(args, 0, "getInstance");
        auto device = TheDevice();
        std::lock_guard lock(device->mutex);
        if (!activity || !device->fragmentAvailable) return JavaObjectRef();
        // Made on first use and then reused, so repeated getInstance calls give the same fragment.
        if (!device->fragment) device->fragment = std::make_shared<PermissionFragment>();
        return device->fragment;
    });
    def.MethodOf<PermissionFragment>("isPermissionGranted",
                                     [](PermissionFragment&, const JavaArgs& args) {
                                         // The lock is taken inside IsPermissionGranted;
                                         // std::mutex is not recursive, so it must not be held
                                         // here already.
                                         return PermissionFragmentStandIn::IsPermissionGranted(
                                             Arg<std::string>(args, 0, "isPermissionGranted"));
                                     });
    def.MethodOf<PermissionFragment>(
        "requestPermission", [](PermissionFragment&, const JavaArgs& args) {
            JavaProxyRef request =
                engine::JavaNonNull(Arg<JavaProxyRef>(args, 0, "requestPermission"), "request");
            // Asked outside the lock: the proxy is game code.
            PendingPermission pending;
            pending.record.permission =
                FromJava<std::string>(request->Invoke("getPermissionID", {}), "getPermissionID");
            pending.record.requestId =
                FromJava<int>(request->Invoke("getRequestID", {}), "getRequestID");
            pending.record.rationale =
                FromJava<std::string>(request->Invoke("getRationale", {}), "getRationale");
            // Moved only after the three getters have been invoked through it.
            pending.proxy = std::move(request);
            auto device = TheDevice();
            std::lock_guard lock(device->mutex);
            device->requests.push_back(std::move(pending));
        });
    return def;
}

ENGINE_JAVA_CLASS(PermissionFragmentClass)

}  // namespace

void PermissionFragmentStandIn::SetFragmentAvailable(bool available) {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    // Only later getInstance calls look at this flag; a fragment obtained earlier still works, and
    // stored requests stay open.
    device->fragmentAvailable = available;
}

void PermissionFragmentStandIn::SetPermissionGranted(const std::string& permission, bool granted) {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    if (granted)
        device->granted.insert(permission);
    else
        device->granted.erase(permission);
}

std::vector<PermissionRequestRecord> PermissionFragmentStandIn::permissionRequests() {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    std::vector<PermissionRequestRecord> records;
    for (const auto& pending : device->requests) records.push_back(pending.record);
    return records;
}

bool PermissionFragmentStandIn::IsPermissionGranted(const std::string& permission) {
    auto device = TheDevice();
    std::lock_guard lock(device->mutex);
    return device->granted.count(permission) != 0;
}

std::future<int> PermissionFragmentStandIn::AnswerPermission(const std::string& permission,
                                                             bool granted) {
    // Runs before the block below because it locks the same mutex itself. It also means that a
    // callback asking for the permission already sees the new state.
    SetPermissionGranted(permission, granted);
    std::vector<JavaProxyRef> answered;
    {
        auto device = TheDevice();
        std::lock_guard lock(device->mutex);
        for (auto& pending : device->requests) {
            if (pending.record.answered || pending.record.permission != permission) continue;
            pending.record.answered = true;
            pending.record.granted = granted;
            // Emptying the stored proxy leaves this call as the one that answers it. With two open
            // requests for one permission and one for another, answering the first permission
            // collects two proxies and leaves the third request open.
            answered.push_back(std::exchange(pending.proxy, nullptr));
        }
    }
    // With nothing to answer, the future is ready at once with 0 and no Java thread is started.
    if (answered.empty()) {
        std::promise<int> none;
        none.set_value(0);
        return none.get_future();
    }
    // The lock is released by now, so a callback may make a new request without a deadlock. The
    // captured copy keeps the proxies alive until the thread is done.
    return engine::AndroidDevice::RunOnJavaThread([answered, granted] {
        for (const auto& proxy : answered) proxy->Invoke(granted ? "onGranted" : "onDenied", {});
        return static_cast<int>(answered.size());
    });
}

}  // namespace Quillmoth::PermissionManager

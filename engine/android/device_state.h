#pragma once
// Inside the Java stand-ins: the device state they share with AndroidDevice. Not for game code.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/android/android_device.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_value.h"

namespace engine::detail {

struct PendingPermission {
    PermissionRequestRecord record;
    JavaProxyRef proxy;
};

struct AndroidDeviceState {
    // Everything below except the shared files.
    std::mutex mutex;
    int sdkInt = 33;
    bool hasActivity = true;
    std::string sharedFolder;
    std::optional<StorageSpace> storage;
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> failures;
    std::vector<std::string> storeLinks;
    bool sharedFilesLogging = false;
    JavaObjectRef activity;
    JavaObjectRef context;
    JavaObjectRef fiamManager;
    JavaObjectRef fiamContext;
    JavaProxyRef fiamClickCallback;
    bool fragmentAvailable = true;
    JavaObjectRef fragment;
    std::vector<PendingPermission> permissionRequests;
    std::set<std::string> granted;
    DeviceLocale defaultLocale;

    // Reading and writing shared files.
    std::mutex filesMutex;
};

AndroidDeviceState& DeviceState();

// The engine's own stand-ins, registered when the registry is first used.
std::vector<JavaClassDef> BuiltInJavaClasses();

// Raises the failure the host set for that member, if any.
void CheckInjectedFailure(const std::string& className, const std::string& member);

}  // namespace engine::detail

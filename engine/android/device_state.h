#pragma once
// Inside the Java stand-ins: the device state they share with AndroidDevice. Not for game code.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/android/android_device.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_value.h"

namespace engine::detail {

struct AndroidDeviceState {
    std::mutex mutex;
    int sdkInt = 33;
    bool hasActivity = true;
    std::optional<StorageSpace> storage;
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> failures;
    JavaObjectRef activity;
    JavaObjectRef context;
    DeviceLocale defaultLocale;
    std::map<std::type_index, std::shared_ptr<void>> standIns;
};

AndroidDeviceState& DeviceState();

// The engine's own stand-ins, registered when the registry is first used.
std::vector<JavaClassDef> BuiltInJavaClasses();

// Raises the failure the host set for that member, if any.
void CheckInjectedFailure(const std::string& className, const std::string& member);

}  // namespace engine::detail

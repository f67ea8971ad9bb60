/*
 * Keeps one process-wide dependency status and one instance each of analytics, remote
 * configuration and messaging, all as function-local statics built on first use. The host writes
 * the status, the game reads it at once or through a task, and Reset puts all four back.
 */
#include "engine/backend/mobile_backend.h"

namespace engine {

namespace {
DependencyStatus& Status() {
    static DependencyStatus status = DependencyStatus::Available;
    return status;
}
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "UnavailableOther";
}

Task<DependencyStatus> MobileBackend::CheckAndFixDependenciesAsync() {
    // The status is read after the wait, so a change made before the next frame is the answer the
    // caller gets.
    co_await Task<>::NextFrame();
    co_return Status();
}

DependencyStatus MobileBackend::dependencyStatus() {
    return Status();
}
void MobileBackend::SetDependencyStatus(DependencyStatus status) {
    Status() = status;
}

BackendAnalytics& MobileBackend::Analytics() {
    static BackendAnalytics analytics;
    return analytics;
}

BackendRemoteConfig& MobileBackend::RemoteConfig() {
    static BackendRemoteConfig config;
    return config;
}

BackendMessaging& MobileBackend::Messaging() {
    static BackendMessaging messaging;
    return messaging;
}

// Resets the parts in place, so references handed out earlier stay valid.
void MobileBackend::Reset() {
    Status() = DependencyStatus::Available;
    Analytics().Reset();
    RemoteConfig().Reset();
    Messaging().Reset();
}

}  // namespace engine

#pragma once
// The engine's stand-in for the mobile backend platform: analytics, remote configuration and
// cloud messaging, kept on the device (see each part's header). Before use the game checks the
// platform's dependencies; the answer arrives on a later frame and is the status the host set
// (available unless it says otherwise). The parts live for the whole process; Reset returns
// them to a fresh run's state. Main thread only.
#include <string_view>

#include "engine/backend/backend_analytics.h"
#include "engine/backend/backend_messaging.h"
#include "engine/backend/backend_remote_config.h"
#include "engine/tasks/task.h"

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

class MobileBackend {
public:
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    static DependencyStatus dependencyStatus();
    static void SetDependencyStatus(DependencyStatus status);

    static BackendAnalytics& Analytics();
    static BackendRemoteConfig& RemoteConfig();
    static BackendMessaging& Messaging();

    static void Reset();
};

}  // namespace engine

/*
 * Hands the built-in defaults to the backend wrapper, starts a fetch, and answers lookups from the
 * backend's current configuration. The constructor subscribes before it starts the fetch, so the
 * outcome can reach HandleRemoteConfig, which logs a failure or has the wrapper display its data.
 * No fetched value is stored here: GetData takes the type from the key's name and the value from
 * the backend at the time of the call.
 */
#include "app/remote_config/firebase_remote_configuration_service.h"

#include "engine/backend/mobile_backend.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"

namespace Tamblin::RemoteConfigurations {

using ::Firebase::Quillmoth::FirebaseService;
using ::Firebase::Quillmoth::IFirebaseCoreService;

FirebaseRemoteConfigurationService::FirebaseRemoteConfigurationService()
    : service(FirebaseService::Instance()) {
    if (!service) return;  // the application is quitting
    remoteConfigData =
        engine::Subscribe(service.get(), &FirebaseService::AddOnRemoteConfigData,
                          &FirebaseService::RemoveOnRemoteConfigData,
                          IFirebaseCoreService::RemoteConfigHandler(
                              this, &FirebaseRemoteConfigurationService::HandleRemoteConfig));
    service->InitializeRemoteConfigDefaultWithValues(GetDefaultData());
    service->FetchRemoteData();
}

FirebaseRemoteConfigurationService::~FirebaseRemoteConfigurationService() = default;

std::any FirebaseRemoteConfigurationService::GetData(const std::string& key) {
    auto kind = KindOfKey(key);
    if (!kind) {
        engine::Debug::LogWarning(
            "[FirebaseRemoteConfigurationService::GetData] Remote Data Key using unrecognized "
            "format: (" +
            key + ")");
        return {};
    }
    // Read from the backend directly, not through the wrapper, so this path does not depend on the
    // service handle.
    const engine::ConfigValue value = engine::MobileBackend::RemoteConfig().GetValue(key);
    switch (*kind) {
        case RemoteValueKind::String:
            return value.StringValue();
        // Boxed as std::int64_t by the interface's contract, so an any_cast to int fails.
        case RemoteValueKind::Int:
            return value.LongValue();
        case RemoteValueKind::Float:
            return value.DoubleValue();
        case RemoteValueKind::Bool:
            return value.BooleanValue();
    }
    return {};
}

void FirebaseRemoteConfigurationService::HandleRemoteConfig(bool success,
                                                            const std::string& error) {
    if (!success) {
        engine::Debug::LogError("[FirebaseRemoteConfigurationService::HandleRemoteConfig] Error (" +
                                error + ")");
        return;
    }
    // The handle is checked again because the wrapper may be gone when the result arrives.
    if (!service) return;
    service->DisplayDefaultData();
    service->DisplayAllKeys();
}

}  // namespace Tamblin::RemoteConfigurations

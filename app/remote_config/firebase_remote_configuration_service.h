#pragma once
// The remote-configuration back end of devices. Construction hands the built-in defaults to the
// backend wrapper and starts the first fetch (creating the wrapper when it does not exist yet);
// values are read from the backend's current set, typed by the key's name.
#include <any>
#include <string>

#include "app/backend/firebase_service.h"
#include "app/remote_config/remote_configuration_service.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"

namespace Tamblin::RemoteConfigurations {

class FirebaseRemoteConfigurationService : public RemoteConfigurationService {
public:
    FirebaseRemoteConfigurationService();
    ~FirebaseRemoteConfigurationService() override;
    FirebaseRemoteConfigurationService(const FirebaseRemoteConfigurationService&) = delete;
    FirebaseRemoteConfigurationService& operator=(const FirebaseRemoteConfigurationService&) =
        delete;

    std::any GetData(const std::string& key) override;
    void HandleRemoteConfig(bool success, const std::string& error);

private:
    engine::Ref<::Firebase::Quillmoth::FirebaseService> service;
    // The wrapper outlives most owners of this service: leave no handler behind pointing here.
    engine::Subscription remoteConfigData;
};

}  // namespace Tamblin::RemoteConfigurations

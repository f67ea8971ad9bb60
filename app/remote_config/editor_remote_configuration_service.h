#pragma once
// The remote-configuration back end outside devices: it has no values.
#include "app/remote_config/remote_configuration_service.h"

namespace Tamblin::RemoteConfigurations {

class EditorRemoteConfigurationService : public RemoteConfigurationService {
public:
    std::any GetData(const std::string& key) override;
};

}  // namespace Tamblin::RemoteConfigurations

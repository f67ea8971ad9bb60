#pragma once
// The built-in defaults of the remote settings, used until a fetch brings the publisher's values.
#include <vector>

#include "app/remote_config/remote_configuration_item.h"

namespace Tamblin::RemoteConfigurations {

struct RemoteConfigurationData {
    static const std::vector<RemoteConfigurationItem> DefaultData;
};

}  // namespace Tamblin::RemoteConfigurations

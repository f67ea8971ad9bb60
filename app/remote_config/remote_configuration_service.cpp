/*
 * Turns the built-in table into a map of defaults and derives a value's type from its key, keeping
 * no state between calls.
 */
#include "app/remote_config/remote_configuration_service.h"

#include <stdexcept>

#include "app/remote_config/remote_configuration_data.h"

namespace Tamblin::RemoteConfigurations {

RemoteConfigurationService::DefaultMap RemoteConfigurationService::GetDefaultData() {
    DefaultMap defaults;
    for (const auto& item : RemoteConfigurationData::DefaultData) {
        // A refused insertion means a repeated key, which is reported instead of dropping one of
        // the defaults.
        if (!defaults.try_emplace(item.Key(), item.Data())) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        item.Key());
        }
    }
    return defaults;
}

// For example, "motd_int_string" is String because that test comes first, and "retry_interval" is
// Int because it contains "_int".
std::optional<RemoteValueKind> RemoteConfigurationService::KindOfKey(const std::string& key) {
    if (key.find("_string") != std::string::npos) return RemoteValueKind::String;
    if (key.find("_int") != std::string::npos) return RemoteValueKind::Int;
    if (key.find("_float") != std::string::npos) return RemoteValueKind::Float;
    if (key.find("_bool") != std::string::npos) return RemoteValueKind::Bool;
    return std::nullopt;
}

}  // namespace Tamblin::RemoteConfigurations

/*
 * Answers each key with an empty value, whatever its name says about the type, and logs the key.
 */
#include "app/remote_config/editor_remote_configuration_service.h"

#include "engine/log/log.h"

namespace Tamblin::RemoteConfigurations {

std::any EditorRemoteConfigurationService::GetData(const std::string& key) {
    engine::Debug::Log("[EditorRemoteConfigurationService::GetData] Key == (" + key + ")");
    return {};
}

}  // namespace Tamblin::RemoteConfigurations

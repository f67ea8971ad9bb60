#include "app/remote_config/remote_configuration_data.h"

#include <cstdint>
#include <string>

namespace Tamblin::RemoteConfigurations {

// Neutral values: with them the app behaves as if nothing were configured remotely.
const std::vector<RemoteConfigurationItem> RemoteConfigurationData::DefaultData = {
    {"minimum_version_string", std::string("0.0.0")},
    {"review_prompt_min_sessions_int", std::int64_t{3}},
    {"loading_screen_min_seconds_float", 0.0},
    {"cross_promo_enabled_bool", true},
};

}  // namespace Tamblin::RemoteConfigurations

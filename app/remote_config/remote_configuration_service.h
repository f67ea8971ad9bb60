#pragma once
// Base of the remote-configuration back ends. A key names its value's type by the first of
// these it contains, tested in this order, case-sensitively, anywhere in the key: "_string"
// (std::string), "_int" (std::int64_t), "_float" (double), "_bool" (bool).
#include <any>
#include <optional>
#include <string>

#include "app/remote_config/i_remote_configuration_service.h"
#include "core/util/ordered_map.h"

namespace Tamblin::RemoteConfigurations {

enum class RemoteValueKind { String, Int, Float, Bool };

class RemoteConfigurationService : public IRemoteConfigurationService {
public:
    using DefaultMap = ::Quillmoth::Core::OrderedMap<std::string, std::any>;

    std::any GetData(const std::string& key) override = 0;

    // One entry per default, in order. Two defaults with one key throw std::invalid_argument.
    static DefaultMap GetDefaultData();
    // The value type a key names; nothing when it names none.
    static std::optional<RemoteValueKind> KindOfKey(const std::string& key);
};

}  // namespace Tamblin::RemoteConfigurations

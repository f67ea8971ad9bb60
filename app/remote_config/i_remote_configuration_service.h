#pragma once
// One remote setting per key; the key's name says the value's type (see
// RemoteConfigurationService). Values are boxed: std::string, std::int64_t, double or bool, and
// an empty std::any for none.
#include <any>
#include <string>

namespace Tamblin::RemoteConfigurations {

class IRemoteConfigurationService {
public:
    virtual ~IRemoteConfigurationService() = default;
    virtual std::any GetData(const std::string& key) = 0;
};

}  // namespace Tamblin::RemoteConfigurations

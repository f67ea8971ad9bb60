/*
 * Pairs a setting's key with its boxed default; both can be replaced later and neither is checked,
 * so an empty key or an empty std::any is kept as given.
 */
#pragma once
#include <any>
#include <string>

namespace Tamblin::RemoteConfigurations {

class RemoteConfigurationItem {
public:
    RemoteConfigurationItem() = default;
    RemoteConfigurationItem(std::string key, std::any data)
        : key_(std::move(key)), data_(std::move(data)) {}

    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    const std::any& Data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }

private:
    std::string key_;
    std::any data_;
};

}  // namespace Tamblin::RemoteConfigurations

#pragma once
// Typed values of the XML remote configuration, with an update notification.
//
// Values are boxed in std::any and hold exactly one of: std::string (text), bool,
// std::int32_t, float, or DateTime (date_time.h). TryGetValue<T> answers only for the type the
// value was typed as: an integer asked as float, or a float asked as integer, is false.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "app/remote_xml/date_time.h"
#include "engine/events/event.h"

namespace Quillmoth::Configuration::Remote {

class IRemoteConfig {
public:
    using RemoteConfigUpdatedHandler = std::function<void(IRemoteConfig&)>;

    virtual ~IRemoteConfig() = default;

    // True with the value when the key holds a value of type T; else false with T's default.
    template <class T>
    bool TryGetValue(const std::string& key, T& value) const {
        std::any boxed;
        if (TryGetBoxedValue(key, boxed)) {
            if (const T* typed = std::any_cast<T>(&boxed)) {
                value = *typed;
                return true;
            }
        }
        value = T{};
        return false;
    }

    // The boxed value under `key`, when there is one.
    virtual bool TryGetBoxedValue(const std::string& key, std::any& value) const = 0;

    // When the values are already there, the handler is called at once, then kept for every
    // later update. An exception from a handler is logged and the others still run.
    virtual engine::EventHandle AddRemoteConfigUpdatedEvent(RemoteConfigUpdatedHandler handler) = 0;
    virtual void RemoveRemoteConfigUpdatedEvent(engine::EventHandle handle) = 0;

    virtual std::string Environment() const = 0;
    virtual void SetEnvironment(std::string environment) = 0;
};

}  // namespace Quillmoth::Configuration::Remote

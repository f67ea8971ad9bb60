#pragma once
// An XML remote configuration whose values a test sets and then publishes, for the services that
// read it. A plain object: register it by pointer and destroy its readers before it goes.
#include <any>
#include <map>
#include <string>

#include "app/remote_xml/i_remote_config.h"
#include "engine/events/event.h"

namespace apptest {

class FakeRemoteConfig : public Quillmoth::Configuration::Remote::IRemoteConfig {
public:
    bool TryGetBoxedValue(const std::string& key, std::any& value) const override {
        auto it = values.find(key);
        if (it == values.end()) return false;
        value = it->second;
        return true;
    }
    // Like the real one: a handler added once the values are there is called at once.
    engine::EventHandle AddRemoteConfigUpdatedEvent(RemoteConfigUpdatedHandler handler) override {
        if (ready) handler(*this);
        return updated.Add(std::move(handler));
    }
    void RemoveRemoteConfigUpdatedEvent(engine::EventHandle handle) override {
        updated.Remove(handle);
    }
    std::string Environment() const override { return "production"; }
    void SetEnvironment(std::string) override {}

    // The values are ready: every handler hears it.
    void Publish() {
        ready = true;
        updated.Invoke(*this);
    }

    std::map<std::string, std::any> values;
    bool ready = false;
    engine::Event<IRemoteConfig&> updated;
};

}  // namespace apptest

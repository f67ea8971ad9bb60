#pragma once
// The screens' tests: a fresh world and service map, the hardware back key, the shipped content
// (the dialog templates and the gate panel) and a configuration of the test's own.
#include <string>

#include "app/config/configuration_service.h"
#include "engine/input/input.h"
#include "tests/core/core_test.h"

namespace uitest {

// A local configuration holding only what the test puts in it.
class FakeConfiguration : public Quillmoth::Configuration::Local::IConfigurationService {
public:
    Quillmoth::Collections::DataStoreItems items;

    const Quillmoth::Collections::DataStoreItems& Items() const override { return items; }
    bool TryGetValue(const std::string& key, std::string& value) const override {
        const std::string* found = items.find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    std::string BundleId() const override { return "com.example.test"; }
    std::string AppStore() const override { return "GooglePlay"; }
    std::string Version() const override { return "1.0"; }
    std::string BuildNumber() const override { return "1"; }
    std::string DeploymentTarget() const override { return "staging"; }
};

class UiTest : public coretest::CoreTest {
protected:
    // One press: down for a frame, then up for a frame.
    void PressBack() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    void MountShippedContent() { MountContent("content"); }
};

}  // namespace uitest

#pragma once
// The screens' tests: a fresh world and service map, the hardware back key, the shipped content
// (the dialog templates and the gate panel) and a configuration of the test's own.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/config/configuration_service.h"
#include "app/packs/pack_data.h"
#include "app/scenes/i_scene_loading_service.h"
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

// A scene-loading service that records each load: the scene, " animated" or " plain", and
// " pack" when a pack was handed over.
class RecordingLoader : public Tamblin::ISceneLoadingService {
public:
    std::vector<std::string> loads;
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool,
                   const Tamblin::Commercial::PackData* pack) override {
        loads.push_back(sceneName + (showLoadingAnimation ? " animated" : " plain") +
                        (pack ? " pack" : ""));
    }
};

// An analytics service that records each screen view as "screen class".
class RecordingAnalytics : public Tamblin::Analytics::AnalyticsService {
public:
    std::vector<std::string> views;
    void LogScreenView(const std::string& screenName,
                       const std::optional<std::string>& className) override {
        views.push_back(screenName + " " + className.value_or(""));
    }
    void Send(const Quillmoth::Analytics::AnalyticsEvent&) override {}
    bool Saw(const std::string& view) const {
        return std::find(views.begin(), views.end(), view) != views.end();
    }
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

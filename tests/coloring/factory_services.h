#pragma once
// The services the crayon factory's flow calls, faked for its tests: scene loads recorded, the
// navigation stack kept by its rules, analytics events recorded.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "core/navigation/i_navigation_service.h"
#include "core/navigation/navigation_command.h"

namespace coloring_test {

class Loading : public Tamblin::ISceneLoadingService {
public:
    void LoadScene(const std::string& sceneName, bool showLoadingAnimation, bool remote,
                   const Tamblin::Commercial::PackData* pack) override {
        scenes.push_back(sceneName);
        plain += !showLoadingAnimation || remote || pack;
    }
    std::vector<std::string> scenes;
    int plain = 0;  // loads without the animation, as remote content or for a pack
};

// The stack's rules: a scene step empties it first; a pop takes the top step off, then runs it.
class Navigation : public Tamblin::UI::INavigationService {
public:
    void PushNavigationCommand(std::shared_ptr<Tamblin::UI::NavigationCommand> command) override {
        if (dynamic_cast<Tamblin::UI::SceneNavigationCommand*>(command.get())) steps.clear();
        steps.push_back(std::move(command));
    }
    void PopNavigationCommand() override {
        if (steps.empty()) return;
        auto top = steps.back();
        steps.pop_back();
        top->Back();
    }
    bool RemoveNavigationCommand(const Tamblin::UI::NavigationCommand*) override { return false; }
    std::size_t Count() const override { return steps.size(); }
    std::vector<std::shared_ptr<Tamblin::UI::NavigationCommand>> steps;
};

class Analytics : public Tamblin::Analytics::AnalyticsService {
public:
    using AnalyticsService::Send;
    void LogScreenView(const std::string&, const std::optional<std::string>&) override {}
    void Send(const Quillmoth::Analytics::AnalyticsEvent& event) override {
        events.push_back(event.Name());
        parameters += static_cast<int>(event.Values().size());
    }
    std::vector<std::string> events;
    int parameters = 0;
};

}  // namespace coloring_test

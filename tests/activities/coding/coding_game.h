#pragma once
// The coding game composed as its scene composes it, without the level: a scene object with the
// installer's references, the four configuration assets on a selection activity, templates of
// every window, a recording level and analytics. The flow starts with Start().
#include <memory>
#include <string>
#include <vector>

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/flow/activities.h"
#include "activities/coding/flow/activities_switcher.h"
#include "activities/coding/flow/selected_info.h"
#include "activities/coding/flow/vorbo_coding_game_installer.h"
#include "activities/coding/progress/configs.h"
#include "activities/coding/progress/progress.h"
#include "activities/coding/ui/windows.h"
#include "app/analytics/analytics_service.h"
#include "engine/di/di_container.h"
#include "tests/interaction/fake_touch_service.h"
#include "tests/kit/levels/level.h"
#include "tests/kit/world_test.h"

namespace codingtest {

namespace vc = Game::Levels::Activities::VorboCoding;

class RecordingAnalytics : public Tamblin::Analytics::AnalyticsService {
public:
    std::vector<std::string> events, views;
    void LogScreenView(const std::string& screenName,
                       const std::optional<std::string>& className) override {
        views.push_back(screenName + " " + className.value_or(""));
    }
    void Send(const Quillmoth::Analytics::AnalyticsEvent& e) override {
        events.push_back(e.Name());
    }
};

class CodingGameTest : public testkit::WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the container with the installer's bindings and injects the scene's components;
    // `levels`: the challenge count of each level of the order after the onboarding's two.
    void Compose(std::vector<int> levels = {2, 1});
    // The container's entry points, then the components' starts.
    void Start();

    // Level selection to the board: a level, a hero, the curtain's slide.
    void PlayTo(int levelNumber);

    template <class T>
    T* Window() {
        return ui->GetWindow<T>();
    }
    std::vector<std::string> WindowNames() const;
    // A template with a window of type T.
    template <class T>
    void AddWindowTemplate(int kind);
    engine::SceneObject* ChallengeTemplate(const std::string& name);
    // Six slots, the four arrows with their sprites, Run, Reset and the selector on a canvas.
    void EditorParts(vc::Ui::Coding::CodingCanvas* window, engine::RectTransform* rect);
    // `count` pages of six level buttons, the arrows and one cell setting.
    void LevelPages(vc::Ui::Selection::LevelsSelectionWindow* window, engine::RectTransform* parent,
                    int count);

    std::shared_ptr<InteractionTests::FakeTouchService> touch =
        std::make_shared<InteractionTests::FakeTouchService>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<testkit::levels::FakeLevel> level =
        std::make_shared<testkit::levels::FakeLevel>();
    std::unique_ptr<engine::DiContainer> container;  // the level's, with the level
    engine::DiContainer* game = nullptr;             // the game's own
    engine::SceneObject* templates = nullptr;
    engine::SceneObject* scene = nullptr;
    vc::Activities::Selection* selection = nullptr;
    vc::LevelsOrderConfig* order = nullptr;
    vc::UiWindowsConfig* windows = nullptr;
    vc::Ui::UiController* ui = nullptr;
    vc::CoroutineProvider* coroutines = nullptr;
    vc::Coding::ChallengeViewRoot* boardRoot = nullptr;
    vc::Audio::AudioManager* audio = nullptr;
    engine::Button* returnButton = nullptr;
};

}  // namespace codingtest

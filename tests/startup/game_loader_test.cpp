// The start-up sequence against a small content folder written per test: its steps and log
// lines in order, the event system and its drag threshold, the first quality level, the console
// switch, the guarded setup, and the scene-change handler.
#include "startup/game_loader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/analytics/analytics_service.h"
#include "app/config/configuration_service.h"
#include "app/dialogs/i_dialog_service.h"
#include "app/gates/i_age_gate_service.h"
#include "app/remote_config/i_remote_configuration_service.h"
#include "app/scenes/i_scene_loading_service.h"
#include "app/settings/settings_service.h"
#include "coloring/stores/i_coloring_gallery.h"
#include "coloring/stores/i_custom_crayon_repository.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/app/engine_analytics.h"
#include "engine/app/quality_settings.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/content/content_library.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/event_system.h"
#include "interaction/inputs/i_hardware_button_service.h"
#include "tests/kit/world_test.h"
#include "tools/debug_window/debug_service_container.h"
#include "ui/navigation/navigation_service.h"
#include "ui/video/video_playback_service.h"

using namespace engine;
using Quillmoth::Core::ServiceContainer;
using Tamblin::GameLoader;
namespace Crayons = Tamblin::Activities::VorboCrayonFactory::Data;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

namespace fs = std::filesystem;

// Stands in for the console template's component, which names its object.
class ConsoleStandIn : public GameBehaviour {
    ENGINE_OBJECT(ConsoleStandIn, GameBehaviour)
public:
    void Awake() override {
        // The tests find the console by this name, so it must match the text they search for.
        sceneObject()->SetName("(Singleton) Console View");
        // Kept across scene loads, like the console it stands in for.
        Object::DontDestroyOnLoad(sceneObject());
    }
};

void WriteFile(const fs::path& path, const std::string& text) {
    // The templates lie several folders deep, so the parents are made first. The stream is a
    // temporary and closes at the end of its statement, which means the text is on disk before the
    // folder is mounted.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A test first mounts its content, then sets what start-up will read, such as the dpi, the memory
// size or throwAt, and only then calls StartUp. Values set later would come too late for the steps
// that read them.
class GameLoaderTest : public testkit::WorldTest {
protected:
    void TearDown() override {
        // With an error code, a folder that cannot be removed does not throw out of the teardown.
        // The path is empty when a test mounted nothing, and then there is nothing to remove.
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    // The templates start-up instantiates and a local configuration holding "App.DebugConsole"
    // when given.
    void MountStartUpContent(std::optional<std::string> debugConsole = "true",
                             const std::string& deployment = "qa") {
        // mkdtemp creates the folder and writes its final name over the six X characters, so it
        // needs a writable string. dir_ is set only after that has worked, because ASSERT_NE
        // leaves this function on failure.
        std::string pattern = (fs::temp_directory_path() / "game-loader-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Start-up looks these templates up by path, and the type names in them decide which
        // components are created. The console's type must equal the name registered at the end of
        // this file.
        WriteFile(dir_ / "Resources/Prefabs/EventSystem.prefab.json",
                  R"({"components": [{"type": "Engine.EventSystems.EventSystem"}]})");
        WriteFile(dir_ / "Resources/Prefabs/ConsoleUI.prefab.json",
                  R"({"components": [{"type": "GameLoaderTests.ConsoleStandIn"}]})");
        // The deployment decides whether the debug service is set up: "qa" brings it, "production"
        // does not.
        std::string meta = R"(<Meta Key="App.Deployment" Value=")" + deployment + R"(" />)";
        // Without a value the key is left out altogether, which start-up treats and logs
        // differently from a key whose value is not "true".
        if (debugConsole)
            meta += R"(<Meta Key="App.DebugConsole" Value=")" + *debugConsole + R"(" />)";
        WriteFile(dir_ / "Resources/Data/Config/AppConfig.xml",
                  "<Configuration>" + meta + "</Configuration>");
        // Mounted last, when the templates and the configuration are complete.
        Content::Mount(dir_);
    }

    // Start-up as the engine runs it, recording the setup steps.
    void StartUp() {
        // The observer refers to this fixture's steps and throwAt, so it depends on the fixture
        // being alive. It notes the step before it throws, which makes a failing step the last one
        // recorded.
        GameLoader::SetStepObserverForTests([this](std::string_view step) {
            steps.emplace_back(step);
            // An empty throwAt matches none of the step names, so start-up runs through
            // undisturbed unless a test sets it.
            if (step == throwAt) throw std::runtime_error("step failed: " + throwAt);
        });
        GameLoader::InitializeGameLoader();
    }

    // Those of the loaded scenes (the templates' inactive originals are not).
    static std::vector<EventSystem*> EventSystems() {
        std::vector<EventSystem*> all;
        // The walk covers the roots of the persistent scene too, where start-up keeps its own
        // event system.
        for (SceneObject* root : World::Current().AllRootObjects())
            for (auto* es : root->GetComponentsInChildren<EventSystem>()) all.push_back(es);
        return all;
    }

    // The app-wide services start-up registers, in its order: those the container holds now.
    static std::vector<std::string> RegisteredServices() {
        // The result follows the fixed order of the calls below, not the order of registration.
        // Comparing it therefore shows which services are present, while the recorded steps show
        // the order.
        std::vector<std::string> held;
        Held<Quillmoth::Configuration::Local::IConfigurationService>(held, "IConfigurationService");
        Held<Quillmoth::AgeGate::IAgeGateService>(held, "IAgeGateService");
        Held<Tamblin::Analytics::AnalyticsService>(held, "AnalyticsService");
        Held<Tamblin::RemoteConfigurations::IRemoteConfigurationService>(
            held, "IRemoteConfigurationService");
        Held<Quillmoth::UI::IDialogService>(held, "IDialogService");
        Held<Tamblin::Settings::SettingsService>(held, "SettingsService");
        Held<Tamblin::UI::INavigationService>(held, "INavigationService");
        Held<Tamblin::ISceneLoadingService>(held, "ISceneLoadingService");
        Held<Quillmoth::Inputs::IHardwareButtonService>(held, "IHardwareButtonService");
        Held<Quillmoth::VideoPlayback::IVideoPlaybackSevice>(held, "IVideoPlaybackSevice");
        Held<Crayons::IColoringGallery>(held, "IColoringGallery");
        Held<Crayons::ICustomCrayonRepository>(held, "ICustomCrayonRepository");
        return held;
    }
    // Adds the name if the container has a service of that type; a null answer leaves the list
    // unchanged.
    template <class T>
    static void Held(std::vector<std::string>& held, const char* name) {
        if (ServiceContainer::GetService<T>()) held.emplace_back(name);
    }

    std::vector<std::string> steps;
    // The name of the step at which the observer throws; it has to be set before StartUp.
    std::string throwAt;

private:
    fs::path dir_;
};

TEST_F(GameLoaderTest, StartUpRunsItsStepsInOrderAndRegistersTheServices) {
    MountStartUpContent();
    StartUp();

    // The whole list is compared, so an added, dropped or moved step fails here. Some names differ
    // from the service they lead to: the age gate's step is AgeGateHandler, while the container
    // holds IAgeGateService.
    EXPECT_THAT(
        steps, ElementsAre("ConsoleUI", "ConfigurationService", "EventSystem", "TargetFrameRate",
                           "QualitySettings", "IConfigurationService", "AppStoreHandler",
                           "AgeGateHandler", "DeepLinkSystem", "DeepLinksManager", "DebugConsole",
                           "DebugUtilities", "AnalyticsService", "IRemoteConfigurationService",
                           "IDialogService", "SettingsService", "INavigationService",
                           "ISceneLoadingService", "IHardwareButtonService", "IVideoPlaybackSevice",
                           "IColoringGallery", "ICustomCrayonRepository", "Tween"));
    // The log lines of the sequence, in this order among the services' own.
    std::vector<std::string> ours = {
        "GameLoader::DisableEngineAnalytics - disabling Engine Analytics at runtime!",
        "App Setup...",
        "The quality setting used by this Headless Tablet are " +
            QualitySettings::names().at(QualitySettings::GetQualityLevel()),
        "GameLoader::SetConsole - Should SHOW the debug console",
        "[GameLoader::OnInitialize] Calling InitRemoteServices",
    };
    // Keeps just the messages that appear in ours and drops those of the services. A line that is
    // missing, repeated or out of order still makes the two lists differ.
    std::vector<std::string> logged;
    for (const auto& m : log.Messages())
        if (std::find(ours.begin(), ours.end(), m) != ours.end()) logged.push_back(m);
    EXPECT_THAT(logged, ElementsAreArray(ours)) << log.Dump();
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();

    // A fresh world has these the other way round, as the last test in this file shows, so
    // start-up must have changed each of them.
    EXPECT_FALSE(Analytics::enabled());
    EXPECT_FALSE(Analytics::deviceStatsEnabled());
    EXPECT_FALSE(Analytics::initializeOnStartup());
    EXPECT_TRUE(Analytics::limitUserTracking());
    EXPECT_FALSE(PerformanceReporting::enabled());
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(GameLoader::SceneInitialized());
    // Read from the App.Deployment entry of the mounted configuration.
    EXPECT_EQ(GameLoader::DeploymentTarget(), "qa");
    // A developer build sets the debug window up; without its template the null service stays.
    EXPECT_TRUE(Quillmoth::DebugWindow::DebugServiceContainer::IsInitialized());
    EXPECT_TRUE(log.Has(LogType::Error, "No debug window template 'Quillmoth/DebugWindowView'"));

    EXPECT_THAT(RegisteredServices(),
                ElementsAre("IConfigurationService", "IAgeGateService", "AnalyticsService",
                            "IRemoteConfigurationService", "IDialogService", "SettingsService",
                            "INavigationService", "ISceneLoadingService", "IHardwareButtonService",
                            "IVideoPlaybackSevice", "IColoringGallery", "ICustomCrayonRepository"));

    // One persistent event system from the template, its threshold from the default 320 dpi.
    auto systems = EventSystems();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->sceneObject()->name(), "(Singleton) Event System");
    // Being in the persistent scene is what lets it serve the scenes loaded later.
    EXPECT_EQ(systems[0]->sceneObject()->scene(), world.persistentScene());
    // 320 / 160 * 20 = 40.
    EXPECT_EQ(systems[0]->pixelDragThreshold(), 40);
}

TEST_F(GameLoaderTest, AnEventSystemAlreadyThereIsKeptAndGetsTheThreshold) {
    MountStartUpContent();
    // Spawned before start-up, which must then adopt it instead of making a second one from the
    // template.
    auto* existing = Spawn<EventSystem>("Scene Event System");
    Screen::SetDpi(160);
    StartUp();
    EXPECT_THAT(EventSystems(), ElementsAre(existing));
    // 160 / 160 * 20 = 20, so the threshold is applied to an adopted event system as well, while
    // its name is left alone.
    EXPECT_EQ(existing->pixelDragThreshold(), 20);
    EXPECT_EQ(existing->sceneObject()->name(), "Scene Event System");
}

TEST(GameLoaderDragThreshold, IsDpiOver160Times20TruncatedAndOneBelowTwo) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float dpi;
        int threshold;
    };
    // The formula comes to dpi / 8: 16 gives 2, and 15.9 gives 1.9875 and so 1. Results below 2,
    // NaN, both infinities and values beyond an int all give 1. The largest float must be caught
    // before the conversion, which C++ leaves undefined when the value does not fit. 1.0e9 gives
    // 125000000, which still fits.
    for (Case c : std::vector<Case>{{160, 20},
                                    {320, 40},
                                    {8, 1},  // exactly 1: below 2
                                    {16, 2},
                                    {15.9f, 1},
                                    {167.9f, 20},  // 20.9875 truncates
                                    {0, 1},
                                    {-160, 1},
                                    {std::nanf(""), 1},
                                    {inf, 1},
                                    {-inf, 1},
                                    {std::numeric_limits<float>::max(), 1},  // beyond an int
                                    {1.0e9f, 125000000}})
        EXPECT_EQ(GameLoader::DragThresholdForDpi(c.dpi), c.threshold) << "dpi " << c.dpi;
}

// The parameter is the device's memory in megabytes.
class GameLoaderQualityTest : public GameLoaderTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameLoaderQualityTest, TheFirstLevelComesFromTheDeviceMemory) {
    int megabytes = GetParam();
    // Below 1100 MB: the lowest level, applied at once; else level 6 without the expensive part.
    QualitySettings::LevelChange expected = megabytes < 1100
                                                ? QualitySettings::LevelChange{0, true}
                                                : QualitySettings::LevelChange{6, false};
    MountStartUpContent();
    // Seven names make 6 a valid level, the last one, and let the log line be checked by name.
    QualitySettings::SetNames({"L0", "L1", "L2", "L3", "L4", "L5", "L6"});
    // Memory and model are set before start-up, which reads them while it chooses and reports the
    // level.
    SystemInfo::SetSystemMemorySize(megabytes);
    SystemInfo::SetDeviceModel("Phone X");
    StartUp();
    // The history holds one entry, so the level is set once, with no step in between.
    EXPECT_THAT(QualitySettings::qualityLevelHistory(), ElementsAre(expected));
    EXPECT_TRUE(log.Has(LogType::Log, "The quality setting used by this Phone X are L" +
                                          std::to_string(expected.level)))
        << log.Dump();
}

// 1099 and 1100 lie on either side of the limit, which itself belongs to the higher level.
INSTANTIATE_TEST_SUITE_P(Memory, GameLoaderQualityTest, ::testing::Values(512, 1099, 1100, 8192));

// Each parameter pairs the text of App.DebugConsole with whether the console should be visible.
class GameLoaderConsoleTest : public GameLoaderTest,
                              public ::testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(GameLoaderConsoleTest, TheConfigurationShowsOrHidesTheConsole) {
    auto [value, shown] = GetParam();
    MountStartUpContent(value);
    StartUp();
    SceneObject* console = nullptr;
    // Going through the roots finds the console whether it is active or not, which matters for the
    // values that hide it.
    for (SceneObject* root : world.AllRootObjects())
        if (root->name() == "(Singleton) Console View") console = root;
    ASSERT_NE(console, nullptr);
    // A hidden console is switched off, not destroyed, so the object must exist in both cases.
    EXPECT_EQ(console->activeSelf(), shown);
    EXPECT_TRUE(
        log.Has(LogType::Log, shown ? "GameLoader::SetConsole - Should SHOW the debug console"
                                    : "GameLoader::SetConsole - Should HIDE the debug console"))
        << log.Dump();
}

// Only the word true counts, in upper or lower case. Other ways of saying yes, such as "1" and
// "yes", hide the console, and the text is not trimmed, so a leading space hides it too.
INSTANTIATE_TEST_SUITE_P(Values, GameLoaderConsoleTest,
                         ::testing::Values(std::pair<std::string, bool>{"true", true},
                                           std::pair<std::string, bool>{"TRUE", true},
                                           std::pair<std::string, bool>{"tRuE", true},
                                           std::pair<std::string, bool>{"yes", false},
                                           std::pair<std::string, bool>{"1", false},
                                           std::pair<std::string, bool>{"", false},
                                           std::pair<std::string, bool>{" true", false}));

TEST_F(GameLoaderTest, WithoutTheConsoleKeyTheConsoleIsHidden) {
    // nullopt leaves the key out of the configuration, unlike the parameterised cases, where it is
    // present with some value.
    MountStartUpContent(std::nullopt);
    StartUp();
    SceneObject* console = nullptr;
    for (SceneObject* root : world.AllRootObjects())
        if (root->name() == "(Singleton) Console View") console = root;
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->activeSelf());
    EXPECT_TRUE(log.Has(LogType::Log,
                        "GameLoader::SetConsole - Could not find the App.DebugConsole parameter "
                        "from the configuration, defaulting to 'OFF'."));
    // The missing key has a message of its own, and neither of the usual two may appear beside it.
    EXPECT_FALSE(log.Matches("Should (SHOW|HIDE) the debug console"));
}

TEST_F(GameLoaderTest, AShippedBuildHasNoDebugService) {
    MountStartUpContent("true", "production");
    StartUp();
    // The step is still reached in a shipped build; the deployment is judged inside it, not by
    // leaving it out.
    EXPECT_THAT(steps, ::testing::Contains("DebugUtilities"));
    EXPECT_FALSE(Quillmoth::DebugWindow::DebugServiceContainer::IsInitialized());
    // In a "qa" build the missing template is logged as an error. Here the window must not even be
    // looked for.
    EXPECT_FALSE(log.Matches("debug window")) << log.Dump();
}

TEST_F(GameLoaderTest, ALaterGameLoaderDoesNotStartUpAgainAndTheFirstStopsListening) {
    MountStartUpContent();
    StartUp();
    auto* first = SceneObject::Find("(Singleton) GameLoader");
    ASSERT_NE(first, nullptr);
    // Destroyed at once, so that asking for the instance below has to produce another object.
    Object::DestroyImmediate(first);
    // The log and the steps are emptied so that what is checked below can come only from the
    // second loader.
    log.Clear();
    steps.clear();

    GameLoader* second = GameLoader::Instance();
    ASSERT_NE(second, nullptr);
    // The second loader counts as initialized although it ran no step; repeating them would
    // register the services and build the event system again.
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(log.Has("App Setup..."));
    EXPECT_EQ(EventSystems().size(), 1u);
    // Neither the destroyed one nor the idle one follows scene changes.
    LoadScene("SCN_Next", [](Scene) {});
    EXPECT_FALSE(log.Matches("GAME LOADER - Active Scene Changed")) << log.Dump();
}

TEST_F(GameLoaderTest, AFailingRegistrationSkipsTheRestButStartUpGoesOn) {
    MountStartUpContent();
    // This step lies among the service registrations, where an exception is logged and ends the
    // remaining registrations but not start-up.
    throwAt = "IDialogService";
    StartUp();

    EXPECT_TRUE(log.Has(LogType::Exception, "std::runtime_error: step failed: IDialogService"))
        << log.Dump();
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_FALSE(log.Has("[GameLoader::OnInitialize] Calling InitRemoteServices"));
    EXPECT_EQ(steps.back(), "IDialogService");
    // The dialog service is missing as well: its step is announced before it is registered, so the
    // exception comes first. What was registered earlier stays.
    EXPECT_THAT(RegisteredServices(),
                ElementsAre("IConfigurationService", "IAgeGateService", "AnalyticsService",
                            "IRemoteConfigurationService"));
    EXPECT_TRUE(GameLoader::SceneInitialized());

    // The handler for scene changes must work even though the registrations were cut short.
    LoadScene("SCN_Next", [](Scene) {});
    EXPECT_TRUE(log.Has(LogType::Log, "GAME LOADER - Active Scene Changed from  to SCN_Next "))
        << log.Dump();
}

TEST_F(GameLoaderTest, ABrokenSavedPictureRecordStillLeavesTheStoresRegistered) {
    MountStartUpContent();
    // A colon separates the records and semicolons separate the fields of one. This gives a whole
    // record for robot_01 and a second one that consists of "broken" alone.
    PlayerPrefs::SetString("tamblin.coloring.pages.saves",
                           "robot_01;0f8e2a34-1b2c-4d5e-8f90-123456789abc;robots:broken");
    StartUp();

    EXPECT_TRUE(log.Matches("skipped the saved picture record 'broken'")) << log.Dump();
    EXPECT_EQ(log.Count(LogType::Exception), 0) << log.Dump();
    auto* gallery = ServiceContainer::GetService<Crayons::IColoringGallery>();
    ASSERT_NE(gallery, nullptr);
    // The unreadable record is dropped by itself, and the gallery still answers for the intact
    // one.
    EXPECT_EQ(gallery->Latest("robot_01", "robots").Current().Id, "robot_01");
    EXPECT_NE(ServiceContainer::GetService<Crayons::ICustomCrayonRepository>(), nullptr);
}

TEST_F(GameLoaderTest, AFailingConsoleOrConfigurationStopsStartUp) {
    MountStartUpContent();
    // The very first step. An exception here is handled differently from one among the service
    // registrations, after which start-up goes on.
    throwAt = "ConsoleUI";
    StartUp();
    // Not caught by the start-up sequence: the engine logs it, once, and nothing else runs.
    EXPECT_THAT(log.Messages(LogType::Exception),
                ElementsAre("std::runtime_error: step failed: ConsoleUI"));
    EXPECT_THAT(steps, ElementsAre("ConsoleUI"));
    EXPECT_FALSE(GameLoader::SceneInitialized());
    EXPECT_FALSE(log.Has("App Setup..."));
}

TEST_F(GameLoaderTest, ASceneWithoutAnEventSystemGetsOneFromTheTemplate) {
    MountStartUpContent();
    StartUp();
    LoadScene("SCN_Kept", [](Scene) {});
    EXPECT_EQ(EventSystems().size(), 1u) << "the persistent one serves the new scene";

    // With the persistent event system gone, the next scene has none, and the scene-change handler
    // has to supply one.
    Object::DestroyImmediate(SceneObject::Find("(Singleton) Event System"));
    LoadScene("SCN_Bare", [](Scene) {});
    // A single-mode load has unloaded the old scene when the new one becomes active.
    EXPECT_TRUE(log.Has(LogType::Log, "GAME LOADER - Active Scene Changed from  to SCN_Bare "))
        << log.Dump();
    ASSERT_NE(EventSystem::current(), nullptr);
    SceneObject* made = EventSystem::current()->sceneObject();
    // The copy keeps the plain name of an instantiated template. Only the one made during start-up
    // is renamed to "(Singleton) Event System".
    EXPECT_EQ(made->name(), "EventSystem(Clone)");
    // It belongs to the new scene and not to the persistent one, so it is unloaded together with
    // that scene.
    EXPECT_EQ(made->scene().name(), "SCN_Bare");
    // It goes with its scene, and the next one gets its own.
    LoadScene("SCN_After", [](Scene) {});
    ASSERT_NE(EventSystem::current(), nullptr);
    EXPECT_EQ(EventSystem::current()->sceneObject()->scene().name(), "SCN_After");
}

TEST(EngineAnalyticsTest, AreOnInEveryFreshWorld) {
    {
        // The inner block ends the first world before the second begins. The switches are set
        // through static functions but belong to the world, so the changes must be gone
        // afterwards.
        World first;
        Analytics::SetEnabled(false);
        Analytics::SetLimitUserTracking(true);
        PerformanceReporting::SetEnabled(false);
    }
    World second;
    EXPECT_TRUE(Analytics::enabled());
    EXPECT_TRUE(Analytics::deviceStatsEnabled());
    EXPECT_TRUE(Analytics::initializeOnStartup());
    EXPECT_FALSE(Analytics::limitUserTracking());
    EXPECT_TRUE(PerformanceReporting::enabled());
}

}  // namespace

// Makes the type known under the name written in ConsoleUI.prefab.json. If the two differ, the
// template cannot create its component.
ENGINE_REGISTER(ConsoleStandIn, GameBehaviour, "GameLoaderTests.ConsoleStandIn")

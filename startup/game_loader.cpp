/*
 * Brings the app up before the first scene: a start-up hook switches engine analytics off and
 * creates the loader, whose initialisation makes the console, initialises the configuration and
 * works through AppSetup. The order there matters, because the configuration decides the
 * deployment target, which in turn decides on the debug tools, and also whether the console shows.
 * The flag, target and step observer are kept per engine world rather than in the loader.
 * Afterwards the loader listens for scene changes and supplies an event system where none is
 * current.
 */
#include "startup/game_loader.h"

#include <cmath>
#include <stdexcept>

#include "app/analytics/firebase_analytics_service.h"
#include "app/config/configuration_service.h"
#include "app/deeplinks/deep_link_system_factory.h"
#include "app/deeplinks/deep_links_factory.h"
#include "app/remote_config/firebase_remote_configuration_service.h"
#include "app/scenes/scene_loading_service.h"
#include "app/settings/tamblin_settings_service.h"
#include "app/store/app_store_handler_factory.h"
#include "coloring/stores/local_coloring_gallery.h"
#include "coloring/stores/local_custom_crayon_repository.h"
#include "core/services/service_container.h"
#include "engine/app/application.h"
#include "engine/app/engine_analytics.h"
#include "engine/app/quality_settings.h"
#include "engine/app/runtime_initialize.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/ascii.h"
#include "engine/log/log.h"
#include "engine/loop/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "tools/debug_window/debug_service_container.h"
#include "tools/debug_window/debug_service_factory.h"
#include "tools/validation/runtime_scene_validator.h"
#include "ui/dialogs/dialog_service.h"
#include "ui/gates/age_gate_handler.h"
#include "ui/navigation/navigation_service.h"
#include "ui/navigation/null_hardware_button_service.h"
#include "ui/video/video_playback_service.h"

namespace Tamblin {

namespace {

using Quillmoth::Configuration::Local::ConfigurationService;
using Quillmoth::Configuration::Local::IConfigurationService;
using Quillmoth::Core::ServiceContainer;

constexpr std::string_view kEventSystemTemplate = "Prefabs/EventSystem";
constexpr std::string_view kConsoleTemplate = "Prefabs/ConsoleUI";
// SetLegacyConsole finds the console by this name, which nothing here assigns, so it must equal
// the name the instantiated console carries; otherwise the console is left as it is.
constexpr std::string_view kConsoleObjectName = "(Singleton) Console View";
constexpr std::string_view kDebugConsoleKey = "App.DebugConsole";
constexpr std::string_view kProductionDeployment = "production";
// Devices with less memory than this start on the lowest quality level.
constexpr int kLowMemoryMegabytes = 1100;
constexpr int kLowMemoryQualityLevel = 0;
constexpr int kQualityLevel = 6;

// A template by resource path, instantiated; Instantiate refuses a missing one.
engine::SceneObject* InstantiateTemplate(std::string_view path) {
    return engine::Instantiate(engine::Resources::Load<engine::SceneObject>(path));
}

}  // namespace

void GameLoader::InitializeGameLoader() {
    DisableEngineAnalytics();
    // Instance creates the component, whose Awake runs the initialisation. Initialize is not
    // called again: after a failed console or configuration step a second try would only make
    // a second console (the engine has logged the failure).
    Instance();
}

// Held by the world, not in statics, so a new world begins uninitialised. The target starts as
// production, which keeps the debug tools off if no configuration answers.
struct GameLoader::RunState {
    explicit RunState(engine::World&) {}
    bool sceneInitialized = false;
    std::string deploymentTarget = "production";
    StepObserver stepObserver;
};

GameLoader::RunState& GameLoader::State() {
    return engine::World::Current().GetSystem<RunState>();
}

bool GameLoader::SceneInitialized() {
    return State().sceneInitialized;
}
void GameLoader::SetSceneInitialized(bool value) {
    State().sceneInitialized = value;
}
const std::string& GameLoader::DeploymentTarget() {
    return State().deploymentTarget;
}
void GameLoader::SetDeploymentTarget(std::string value) {
    State().deploymentTarget = std::move(value);
}
void GameLoader::SetStepObserverForTests(StepObserver observer) {
    State().stepObserver = std::move(observer);
}

// Scales 20 pixels at 160 dpi with the screen's density, so a drag needs about the same finger
// travel on different screens: 320 dpi gives 40, and 401 dpi gives 50.125, cut to 50. At 15 dpi x
// is 1.875 and the result is 1.
int GameLoader::DragThresholdForDpi(float dpi) {
    float x = dpi / 160.0f * 20.0f;
    // Not a number (a dpi that could not be read), infinities and values beyond an int have no
    // truncation; like everything below 2 they give the smallest threshold.
    constexpr float kBeyondInt = 2147483648.0f;
    // Must come before the cast, since converting a float that does not fit in an int is undefined
    // behaviour. The bound is 2^31 because the largest int has no exact float.
    if (!std::isfinite(x) || x < 2.0f || x >= kBeyondInt) return 1;
    return static_cast<int>(x);
}

// Announces a step before its work begins, so when a step throws, the observer has already seen
// its name.
void GameLoader::Step(std::string_view name) {
    if (const StepObserver& observer = State().stepObserver) observer(name);
}

void GameLoader::DisableEngineAnalytics() {
    engine::Debug::Log(
        "GameLoader::DisableEngineAnalytics - disabling Engine Analytics at runtime!");
    engine::Analytics::SetEnabled(false);
    engine::Analytics::SetDeviceStatsEnabled(false);
    engine::Analytics::SetInitializeOnStartup(false);
    engine::Analytics::SetLimitUserTracking(true);
    engine::PerformanceReporting::SetEnabled(false);
}

// Does its work once per world; a further call returns at the flag and does not subscribe again.
// An exception from ConfigureKonsole leaves the flag false and the scene changes unsubscribed.
void GameLoader::OnInitialize() {
    if (SceneInitialized()) return;

    // Outside the guard: without the console and the configuration nothing below makes sense.
    ConfigureKonsole();

    // A step that throws ends AppSetup there: later steps do not run, but the game goes on with
    // what was registered so far. The flag below is set even then, so nothing is built twice.
    try {
        AppSetup();
        engine::Debug::Log("[GameLoader::OnInitialize] Calling InitRemoteServices");
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException(
            std::runtime_error("GameLoader::AppSetup threw a non-exception"));
    }

    SetSceneInitialized(true);
    Singleton::OnInitialize();
    activeSceneChanged_ = engine::SceneManager::activeSceneChanged().Subscribe(
        [this](engine::Scene from, engine::Scene to) { ActiveSceneChangedEventHandler(from, to); });
}

void GameLoader::OnDestroy() {
    // The handler captures this, so the subscription is dropped before the base teardown and no
    // scene change can reach a destroyed loader.
    activeSceneChanged_.Reset();
    Singleton::OnDestroy();
}

void GameLoader::OnApplicationFocus(bool /*hasFocus*/) {}

// AppSetup relies on both halves: SetLegacyConsole looks for the console made here, and the
// configuration must be initialised before its deployment target and console key are read.
void GameLoader::ConfigureKonsole() {
    Step("ConsoleUI");
    InstantiateTemplate(kConsoleTemplate);
    Step("ConfigurationService");
    ConfigurationService::Instance()->Initialize();
}

void GameLoader::AppSetup() {
    engine::Debug::Log("App Setup...");

    Step("EventSystem");
    engine::EventSystem* eventSystem = EnsureEventSystem();
    eventSystem->SetPixelDragThreshold(DragThresholdForDpi(engine::Screen::dpi()));

    Step("TargetFrameRate");
    engine::Application::SetTargetFrameRate(60);

    Step("QualitySettings");
    SetDeviceQualitySettings();

    Step("IConfigurationService");
    // Comes ahead of the other services, since SetLegacyConsole fetches it from the container. If
    // the container returns none, the deployment target keeps its earlier value.
    ServiceContainer::AddService<IConfigurationService>(ConfigurationService::Instance());
    if (auto* configuration = ServiceContainer::GetService<IConfigurationService>())
        SetDeploymentTarget(configuration->DeploymentTarget());

    Step("AppStoreHandler");
    Quillmoth::AppStore::AppStoreHandlerFactory::ConstructService("AppStoreHandler");
    Step("AgeGateHandler");
    AddAgeGateService();
    Step("DeepLinkSystem");
    Quillmoth::Linking::DeepLinkSystemFactory::ConstructService("DeepLinkSystem");
    Step("DeepLinksManager");
    Quillmoth::Linking::DeepLinksFactory::Construct("DeepLinksManager");

    Step("DebugConsole");
    SetLegacyConsole();
    Step("DebugUtilities");
    // Shipped builds keep the null debug service: no window, no captured log.
    if (DeploymentTarget() != kProductionDeployment) SetupDebugUtilities();

    Step("AnalyticsService");
    ServiceContainer::AddService<Analytics::AnalyticsService>(GetAnalyticsService());
    Step("IRemoteConfigurationService");
    ServiceContainer::AddService<RemoteConfigurations::IRemoteConfigurationService>(
        GetRemoteConfigService());

    Step("IDialogService");
    ServiceContainer::AddService<Quillmoth::UI::IDialogService>(UI::DialogService::Instance());
    Step("SettingsService");
    ServiceContainer::AddService<Settings::SettingsService>(
        Settings::TamblinSettingsService::Instance());
    Step("INavigationService");
    ServiceContainer::AddService<UI::INavigationService>(UI::NavigationService::Instance());
    Step("ISceneLoadingService");
    ServiceContainer::AddService<ISceneLoadingService>(SceneLoadingService::Instance());
    Step("IHardwareButtonService");
    ServiceContainer::AddService<Quillmoth::Inputs::IHardwareButtonService>(
        UI::NullHardwareButtonService::Instance());
    Step("IVideoPlaybackSevice");
    ServiceContainer::AddService<Quillmoth::VideoPlayback::IVideoPlaybackSevice>(
        Quillmoth::VideoPlayback::VideoPlaybackService::Instance());

    using namespace Activities::VorboCrayonFactory::Data;
    // Both stores are built before either step is announced, so if a constructor throws, neither
    // is registered and the observer's last name is the video step.
    auto gallery = std::make_shared<LocalColoringGallery>();
    auto crayons = std::make_shared<LocalCustomCrayonRepository>();
    Step("IColoringGallery");
    ServiceContainer::AddService<IColoringGallery>(std::move(gallery));
    Step("ICustomCrayonRepository");
    ServiceContainer::AddService<ICustomCrayonRepository>(std::move(crayons));

    Step("Tween");
    engine::Tween::Init();
}

// Returns the first event system found among the world's root objects and their children,
// unchanged; it keeps its own lifetime and may go with its scene. If there is none, the template
// is instantiated and kept across scene loads. The result is never null: a template without the
// component throws, which ends AppSetup in its first step.
engine::EventSystem* GameLoader::EnsureEventSystem() {
    for (engine::SceneObject* root : engine::World::Current().AllRootObjects())
        if (auto* existing = root->GetComponentInChildren<engine::EventSystem>()) return existing;
    engine::SceneObject* made = InstantiateTemplate(kEventSystemTemplate);
    auto* eventSystem = made->GetComponent<engine::EventSystem>();
    if (!eventSystem)
        throw std::runtime_error(
            fmt::format("The template {0} carries no event system", kEventSystemTemplate));
    made->SetName("(Singleton) Event System");
    engine::Object::DontDestroyOnLoad(made);
    return eventSystem;
}

// Memory picks one of two levels: 1024 MB is below the limit and gives level 0, while exactly 1100
// MB already gives 6.
void GameLoader::SetDeviceQualitySettings() {
    if (engine::SystemInfo::systemMemorySize() < kLowMemoryMegabytes)
        engine::QualitySettings::SetQualityLevel(kLowMemoryQualityLevel, true);
    else
        engine::QualitySettings::SetQualityLevel(kQualityLevel, false);
    // The level is read back from the engine, so the log shows the one in force. An index outside
    // the list makes at() throw, which would end AppSetup.
    const auto& names = engine::QualitySettings::names();
    engine::Debug::Log("The quality setting used by this " + engine::SystemInfo::deviceModel() +
                       " are " + names.at(engine::QualitySettings::GetQualityLevel()));
}

// Shows the console for the value true in any letter case, such as "True". Other values, "1"
// included, hide it, as does a missing key or service. Needs the console made and the
// configuration registered beforehand.
void GameLoader::SetLegacyConsole() {
    auto* configuration = ServiceContainer::GetService<IConfigurationService>();
    std::string value;
    if (!configuration || !configuration->TryGetValue(std::string(kDebugConsoleKey), value)) {
        // A build without the key must not show a developer console to children.
        engine::Debug::Log(
            "GameLoader::SetConsole - Could not find the App.DebugConsole parameter from the "
            "configuration, defaulting to 'OFF'.");
        if (engine::SceneObject* console = engine::SceneObject::Find(kConsoleObjectName))
            console->SetActive(false);
        return;
    }
    engine::SceneObject* console = engine::SceneObject::Find(kConsoleObjectName);
    if (!console) return;
    if (engine::Ascii::ToLower(value) == "true") {
        console->SetActive(true);
        engine::Debug::Log("GameLoader::SetConsole - Should SHOW the debug console");
    } else {
        engine::Debug::Log("GameLoader::SetConsole - Should HIDE the debug console");
        console->SetActive(false);
    }
}

void GameLoader::AddAgeGateService() {
    UI::AgeGateHandlerFactory::ConstructService("AgeGateHandler");
}

std::shared_ptr<Analytics::AnalyticsService> GameLoader::GetAnalyticsService() {
    return std::make_shared<Analytics::FirebaseAnalyticsService>();
}

std::shared_ptr<RemoteConfigurations::RemoteConfigurationService>
GameLoader::GetRemoteConfigService() {
    return std::make_shared<RemoteConfigurations::FirebaseRemoteConfigurationService>();
}

// Does nothing while an event system is current, such as the one EnsureEventSystem keeps across
// loads. Without one, the new scene's UI would get no input. A failure to make it is logged with
// this loader as context and does not reach the scene manager.
void GameLoader::ActiveSceneChangedEventHandler(engine::Scene from, engine::Scene to) {
    engine::Debug::LogFormat("GAME LOADER - Active Scene Changed from {0} to {1} ", from.name(),
                             to.name());
    if (engine::EventSystem::current()) return;
    // This copy belongs to the new scene and goes with it.
    try {
        InstantiateTemplate(kEventSystemTemplate);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, this);
    }
}

void GameLoader::InitFirebase() {
    ServiceContainer::AddService<RemoteConfigurations::IRemoteConfigurationService>(
        std::make_shared<RemoteConfigurations::FirebaseRemoteConfigurationService>());
    engine::Debug::Log("Firebase RemoteConfigurationService Initialized.");
}

// The factory runs first, so that Instance can return what it set up; if that is null, the icon
// keeps its alignment. The validator is added either way, on the loader's own object, and so
// shares its lifetime.
void GameLoader::SetupDebugUtilities() {
    Quillmoth::DebugUtility::DebugServiceFactory::Create(200, 100);
    if (auto* debugService = Quillmoth::DebugWindow::DebugServiceContainer::Instance())
        debugService->DebugOverlay().SetIconAlignment(
            Quillmoth::DebugWindow::IconAlignment::LowerCentre);
    sceneObject()->AddComponent<Quillmoth::AssetValidation::RuntimeSceneValidator>();
}

}  // namespace Tamblin

// The hook after this registration runs InitializeGameLoader ahead of the first scene load, so the
// services are registered before that scene's objects wake.
ENGINE_REGISTER(Tamblin::GameLoader, Quillmoth::Core::Singleton<Tamblin::GameLoader>,
                "Tamblin.GameLoader")

ENGINE_RUNTIME_INITIALIZE(BeforeSceneLoad, Tamblin::GameLoader::InitializeGameLoader)

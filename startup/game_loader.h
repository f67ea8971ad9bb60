#pragma once
// The start-up sequence: the engine's hook before the first scene makes this singleton, whose
// initialisation switches the engine's own analytics off, creates the developer console and the
// local configuration, sets up the interface event system, frame rate and first quality level,
// and registers every app-wide service in the ServiceContainer. It then stays for the whole run
// and makes sure each new active scene has an event system.
//
// Runs once per world: a later GameLoader of the same world (after the first was destroyed) finds
// SceneInitialized set and does nothing; a new world starts afresh.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/services/singleton.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/scene/scene.h"

namespace engine {
class EventSystem;
}

namespace Tamblin::Analytics {
class AnalyticsService;
}

namespace Tamblin::RemoteConfigurations {
class RemoteConfigurationService;
}

namespace Tamblin {

class GameLoader : public Quillmoth::Core::Singleton<GameLoader> {
    ENGINE_OBJECT(GameLoader, Quillmoth::Core::Singleton<GameLoader>)
public:
    // The engine's start-up hook (before the first scene loads).
    static void InitializeGameLoader();

    // Set once the start-up sequence has run in the current world.
    static bool SceneInitialized();
    static void SetSceneInitialized(bool value);
    // "production" until start-up copies the configuration's deployment target.
    static const std::string& DeploymentTarget();
    static void SetDeploymentTarget(std::string value);

    // The event system's drag threshold in pixels for a screen of `dpi` dots per inch:
    // dpi / 160 * 20 truncated, and 1 when that is below 2 or has no int truncation (not a
    // number, an infinity, beyond an int).
    static int DragThresholdForDpi(float dpi);

    // Test seam: runs before each setup step of the current world with the step's name (a
    // registration's is its type's, "IDialogService"); a throw from it stands for that step
    // failing.
    using StepObserver = std::function<void(std::string_view step)>;
    static void SetStepObserverForTests(StepObserver observer);

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    // Nothing to do when the app gains or loses the focus.
    void OnApplicationFocus(bool hasFocus) override;

private:
    void AppSetup();
    void ConfigureKonsole();
    void SetDeviceQualitySettings();
    void SetLegacyConsole();
    void AddAgeGateService();
    std::shared_ptr<Analytics::AnalyticsService> GetAnalyticsService();
    std::shared_ptr<RemoteConfigurations::RemoteConfigurationService> GetRemoteConfigService();
    static void DisableEngineAnalytics();
    void ActiveSceneChangedEventHandler(engine::Scene from, engine::Scene to);

    // Kept for the builds that want it; nothing calls it.
    void InitFirebase();
    // A developer build's debug window (one whose "App.Deployment" is not "production").
    void SetupDebugUtilities();

    static engine::EventSystem* EnsureEventSystem();
    static void Step(std::string_view name);

    struct RunState;  // the world system
    static RunState& State();

    engine::Subscription activeSceneChanged_;
};

}  // namespace Tamblin

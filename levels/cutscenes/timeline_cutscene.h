#pragma once
// A cutscene played by a timeline director. Each play activates the object, binds the
// timeline's camera tracks to the brain on the level's main camera and plays the director; the
// director's stop (asked for, or at the timeline's end) reports the end and, by default,
// deactivates the object again. The timeline's signal receivers call OnSignalEmmited.
#include <memory>
#include <optional>
#include <string>

#include "core/events/delegate_list.h"
#include "core/views/component_base.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "levels/contracts/i_cutscene.h"
#include "levels/cutscenes/cutscene_config.h"

namespace engine {
class PlayableDirector;
}
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}

namespace Game::Levels::Internal::Systems::Cutscenes {

class TimelineCutscene : public QXVCore::Harrowfen::Components::ComponentBase,
                         public Interfaces::ICutscene {
    ENGINE_OBJECT(TimelineCutscene, QXVCore::Harrowfen::Components::ComponentBase)
public:
    using ICutsceneConfig = Interfaces::ICutsceneConfig;
    using CutsceneDelegate = Interfaces::CutsceneDelegate;
    using OnSignalEmmitedDelegate = Interfaces::OnSignalEmmitedDelegate;
    using ICameraSystem = Cameras::Interfaces::ICameraSystem;

    ICutsceneConfig* Config() const override { return _config.get(); }
    void AddOnCutsceneEndEvent(CutsceneDelegate handler) override {
        _onEnd.Add(std::move(handler));
    }
    void RemoveOnCutsceneEndEvent(const CutsceneDelegate& handler) override {
        _onEnd.Remove(handler);
    }
    void AddOnSignalEmmitedEvent(OnSignalEmmitedDelegate handler) override {
        _onSignal.Add(std::move(handler));
    }
    void RemoveOnSignalEmmitedEvent(const OnSignalEmmitedDelegate& handler) override {
        _onSignal.Remove(handler);
    }
    // Without a director: an error logged and the end reported at once, so nothing waits on it.
    void Play() override;
    void Stop() override;
    // For the timeline's signal receivers.
    void OnSignalEmmited(const std::string& signalId);

    void OnDestroy() override;

    // Editor data, settable for scenes made in code.
    void SetDirector(engine::PlayableDirector* director);
    void SetConfig(CutsceneConfig* config) { _config = config; }
    void SetDisableOnStop(bool value) { _disableOnStop = value; }
    void SetCameraSystem(std::shared_ptr<ICameraSystem> cameraSystem) {
        _cameraSystem = std::move(cameraSystem);
    }

private:
    void OnDirectorStopped();
    void ReportEnd();

    engine::Ref<engine::PlayableDirector> _director;
    engine::Ref<CutsceneConfig> _config;
    bool _disableOnStop = true;
    std::shared_ptr<ICameraSystem> _cameraSystem;
    Quillmoth::Core::DelegateList<ICutsceneConfig*> _onEnd;
    Quillmoth::Core::DelegateList<ICutsceneConfig*, const std::string&> _onSignal;
    engine::Subscription stoppedSubscription_;
};

}  // namespace Game::Levels::Internal::Systems::Cutscenes

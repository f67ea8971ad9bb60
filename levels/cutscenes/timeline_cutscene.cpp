/*
 * Carries a cutscene from Play to its end report through one subscription to the director's
 * stopped event. Play renews that subscription, and the first stop drops it and calls ReportEnd,
 * which tells the listeners and then may deactivate the object. Stop merely asks the director to
 * stop, so the report still arrives through the event.
 */
#include "levels/cutscenes/timeline_cutscene.h"

#include "engine/animation/playable_director.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "engine/scene/scene_object.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/cutscenes/cutscene_utils.h"

namespace Game::Levels::Internal::Systems::Cutscenes {

void TimelineCutscene::Play() {
    // Needed on a replay, because the previous end may have left the object inactive.
    sceneObject()->SetActive(true);
    if (!_director) {
        engine::Debug::LogError("[TimelineCutscene::Play] " + sceneObject()->name() +
                                    " has no director: the cutscene ends at once",
                                this);
        ReportEnd();
        return;
    }
    engine::Camera* mainCamera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
    CutsceneUtils::BindCameraTracks(
        _director.get(), mainCamera ? mainCamera->GetComponent<engine::CameraBrain>() : nullptr);
    // Dropping the old subscription keeps a second Play from reporting the same stop twice.
    // Subscribing before Play means that a stop raised during that call is heard too.
    stoppedSubscription_.Reset();
    stoppedSubscription_ =
        _director->stopped.Subscribe([this](engine::PlayableDirector*) { OnDirectorStopped(); });
    _director->Play();
}

void TimelineCutscene::Stop() {
    if (_director) _director->Stop();
}

void TimelineCutscene::OnSignalEmmited(const std::string& signalId) {
    _onSignal.Invoke(_config.get(), signalId);
}

// The stopped handler captures a raw this, so it must not outlive the component.
void TimelineCutscene::OnDestroy() {
    stoppedSubscription_.Reset();
    ComponentBase::OnDestroy();
}

// The former director's later stop no longer reports an end; the new one is subscribed at the next
// Play.
void TimelineCutscene::SetDirector(engine::PlayableDirector* director) {
    stoppedSubscription_.Reset();
    _director = director;
}

// Unsubscribes before the listeners run: done afterwards, it would drop the new subscription of a
// listener that calls Play again.
void TimelineCutscene::OnDirectorStopped() {
    stoppedSubscription_.Reset();
    ReportEnd();
}

// Listeners run while the object is still active, and receive a null config when none is set.
void TimelineCutscene::ReportEnd() {
    _onEnd.Invoke(_config.get());
    if (_disableOnStop) sceneObject()->SetActive(false);
}

ENGINE_REGISTER(TimelineCutscene, QXVCore::Harrowfen::Components::ComponentBase,
                "Game.Levels.Internal.Systems.Cutscenes.TimelineCutscene",
                t.Field("_director", &TimelineCutscene::_director);
                t.Field("_config", &TimelineCutscene::_config);
                t.Field("_disableOnStop", &TimelineCutscene::_disableOnStop);
                t.Inject("_cameraSystem", &TimelineCutscene::_cameraSystem);
                t.Method("OnSignalEmmited", &TimelineCutscene::OnSignalEmmited);
                t.Interface<Interfaces::ICutscene>())

}  // namespace Game::Levels::Internal::Systems::Cutscenes

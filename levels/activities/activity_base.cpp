/*
 * Runs an activity through activation, completion and deactivation, and passes actor, camera and
 * endowment requests on to injected services. Activate and Deactivate change _isActive just before
 * raising their event, so handlers of the event see the new state while services called earlier
 * still see the old one. Completion is separate and does not deactivate. Each service is checked
 * for null before use, so an activity lacking one skips that part.
 */
#include "levels/activities/activity_base.h"

#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "interaction/actors/i_actor.h"
#include "interaction/actors/i_actors_provider.h"
#include "interaction/endowments/actor_endowment_base.h"
#include "interaction/endowments/i_actor_endowment_system.h"
#include "interaction/levels/i_camera_system.h"
#include "interaction/levels/i_level.h"
#include "levels/contracts/i_activities_provider.h"
#include "levels/contracts/i_activity_actors.h"
#include "levels/contracts/i_activity_bounds.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/contracts/i_track_activity_completed.h"

namespace Tamblin::Levels::Activities {

using Core::Util::GDebug::GDebug;

// Ends the scope only; the camera and endowments are undone by Deactivate, which is not called
// here. After a deactivation there is no scope left to cancel.
void ActivityBase::OnDestroy() {
    ComponentBase::OnDestroy();
    if (_activableCancelTokenSource) {
        _activableCancelTokenSource->Cancel();
        _activableCancelTokenSource.reset();
    }
}

void ActivityBase::Complete() {
    // Set first, so a handler asking IsComplete() gets true.
    _isComplete = true;
    OnCompleteEvent.Invoke(Id());
}

// Works only from the flag's rise near the end of Activate to its fall near the end of Deactivate.
// An actor registered by an endowment during activation is therefore skipped with a warning.
void ActivityBase::RegisterActor(IActor* actor) {
    if (!_isActive) {
        GDebug::LogWarning("Skipping RegisterActor: " + (actor ? actor->Name() : std::string()),
                           this);
        return;
    }
    if (_level) _level->RegisterActor(actor);
}

void ActivityBase::UnregisterActor(IActor* actor) {
    if (!_isActive) {
        GDebug::LogWarning("Skipping UnregisterActor: " + (actor ? actor->Name() : std::string()),
                           this);
        return;
    }
    if (_level) _level->UnregisterActor(actor);
}

std::vector<ActivityBase::IActor*> ActivityBase::GetActors() const {
    return _actorsProvider ? _actorsProvider->GetActors() : std::vector<IActor*>{};
}

engine::Transform* ActivityBase::ActorParent() const {
    return _actorsProvider ? _actorsProvider->ActorParent() : nullptr;
}

std::vector<ActivityBase::VirtualCameraComponent*> ActivityBase::GetCameras() const {
    return _camerasProvider ? _camerasProvider->GetCameras()
                            : std::vector<VirtualCameraComponent*>{};
}

void ActivityBase::Activate() {
    if (_isActive) return;
    // The member is built with a source, so the first activation uses that one; a new one is made
    // only after Deactivate has taken the old.
    if (!_activableCancelTokenSource) _activableCancelTokenSource.emplace();
    ActivateCurrentCamera();
    if (_config && _actorEndowmentSystem)
        for (const auto& endowment : _config->ActorEndowments())
            _actorEndowmentSystem->Endow(endowment.get());
    _isActive = true;
    OnActivityActivatedEvent.Invoke(this);
}

void ActivityBase::Deactivate() {
    if (!_isActive) return;
    if (_activableCancelTokenSource) {
        // Taken out of the member before cancelling, so code that runs on the cancellation and
        // asks for a token gets a cancelled one.
        auto source = std::move(*_activableCancelTokenSource);
        _activableCancelTokenSource.reset();
        source.Cancel();
    }
    // Resolved now, not at activation: it disables the camera chosen last, which may not be the
    // one Activate enabled.
    DeactivateCurrentCamera();
    // Walks the config's present list, so SetConfig must not swap the config while the activity is
    // active.
    if (_config && _actorEndowmentSystem)
        for (const auto& endowment : _config->ActorEndowments())
            _actorEndowmentSystem->Disendow(endowment.get());
    _isActive = false;
    OnActivityDeactivatedEvent.Invoke(this);
}

std::string ActivityBase::CurrentCameraId() const {
    // With main camera A and SetCurrentCamera(B), this gives B, so Deactivate disables B and the
    // next Activate enables B, not A.
    if (!_currentCameraId.empty()) return _currentCameraId;
    return _config ? _config->MainCameraId() : std::string();
}

engine::CancellationToken ActivityBase::ActivableCancelToken() const {
    if (_activableCancelTokenSource) return _activableCancelTokenSource->Token();
    // No scope is open, so a local source is cancelled just to hand out a spent token.
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    return cancelled.Token();
}

void ActivityBase::RaiseCelebrationEvent(CelebrationKind kind) {
    if (!OnCelebation.Empty()) OnCelebation.Invoke(kind);
}

void ActivityBase::ActivateCurrentCamera() {
    if (_cameraSystem) _cameraSystem->EnableCamera(CurrentCameraId());
}

void ActivityBase::DeactivateCurrentCamera() {
    if (_cameraSystem) _cameraSystem->DisableCamera(CurrentCameraId());
}

void ActivityBase::SetCurrentCamera(const std::string& cameraId) {
    if (_cameraSystem) _cameraSystem->SwitchToCamera(cameraId);
    _currentCameraId = cameraId;
}

void ActivityBase::CancelActionOnCharacters(const std::vector<IActor*>& characters,
                                            const std::string& actionId) {
    for (auto* character : characters)
        if (character && character->HasPerformerForAction(actionId))
            character->CancelAction(actionId);
}

ENGINE_REGISTER(ActivityBase, QXVCore::Harrowfen::Components::ComponentBase,
                "Tamblin.Levels.Activities.ActivityBase", t.Field("Id", &ActivityBase::_id);
                t.Field("_config", &ActivityBase::_config);
                t.Inject("_level", &ActivityBase::_level);
                t.Inject("_actorsProvider", &ActivityBase::_actorsProvider);
                t.Inject("_characterParty", &ActivityBase::_characterParty);
                t.Inject("_camerasProvider", &ActivityBase::_camerasProvider);
                t.Inject("_cameraSystem", &ActivityBase::_cameraSystem);
                t.Inject("_activityBounds", &ActivityBase::_activityBounds);
                t.Inject("_activityActors", &ActivityBase::_activityActors);
                t.Inject("_actorEndowmentSystem", &ActivityBase::_actorEndowmentSystem);
                t.Inject("_signaling", &ActivityBase::_signaling);
                t.Inject("_activityCompleted", &ActivityBase::_activityCompleted);
                t.Interface<::Game::Levels::Activities::Interfaces::IActivity>())

}  // namespace Tamblin::Levels::Activities

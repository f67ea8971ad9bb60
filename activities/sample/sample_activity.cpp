/*
 * Ties one level activity to the hint, drone, cutscene and party systems. Awake subscribes to the
 * completion event and OnDestroy drops that subscription before the base clears up. Activate and
 * Deactivate mirror each other: both read IsActive before the base call, so a repeated call
 * neither registers a hint twice nor removes one twice. Completion runs the other way, from the
 * event to OnCompleted, which celebrates and then passes the lead on.
 */
#include "activities/sample/sample_activity.h"

#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/events/subscribe.h"
#include "engine/log/log.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_cutscenes_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/cutscenes/timeline_cutscene.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Sample {

void SampleActivity::Awake() {
    completedSubscription_ = engine::Subscribe(
        this, &SampleActivity::AddOnCompleteEvent, &SampleActivity::RemoveOnCompleteEvent,
        OnCompleteDelegate(this, &SampleActivity::OnCompleted));
}

void SampleActivity::OnDestroy() {
    completedSubscription_.Reset();
    Super::OnDestroy();
}

void SampleActivity::Activate() {
    const bool wasActive = IsActive();
    Super::Activate();
    // The state is read again after the base call, so the button appears only on a real change
    // from inactive to active.
    if (auto* drone = _drone.get(); drone && !wasActive && IsActive())
        drone->ShowButton(drone->WasShown());
    if (wasActive || !_signaling) return;
    if (_wobbleHintTarget)
        _signaling->RegisterForSignaling(
            _wobbleHintTarget.get(),
            Game::Levels::Internal::Systems::Signaling::Interfaces::SignalingKind::RotateWobble,
            _hintPeriod, true, _wobbleHintSound.get());
    if (_areaHintTarget) _signaling->RegisterForAreaSignaling(_areaHintTarget.get(), _hintPeriod);
}

void SampleActivity::Deactivate() {
    const bool wasActive = IsActive();
    // The drone is put away before the base call, its modal first and then its button.
    if (auto* drone = _drone.get(); drone && wasActive) {
        drone->CloseModal();
        drone->HideButton();
    }
    Super::Deactivate();
    if (!wasActive || !_signaling) return;
    // Both kinds of hint are removed by target through the same call, although they were
    // registered through different ones.
    if (_wobbleHintTarget) _signaling->UnregisterForSignaling(_wobbleHintTarget.get());
    if (_areaHintTarget) _signaling->UnregisterForSignaling(_areaHintTarget.get());
}

void SampleActivity::PlayCutscene() {
    if (!_cutscene || !_cutscenesSystem) return;
    // A refusal arrives as std::invalid_argument and ends as a log entry here; exceptions of other
    // types pass on to the caller.
    try {
        _cutscenesSystem->Play(_cutscene.get());
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("[SampleActivity::PlayCutscene] ") + e.what(), this);
    }
}

// The party cheers (a large celebration, which the level's background characters hear too),
// then the lead passes on.
void SampleActivity::OnCompleted(const std::string& activityId) {
    // Raised before the party check, so the event goes out even in a level without a party.
    RaiseCelebrationEvent(Levels::Activities::CelebrationKind::Large);
    if (!_characterParty) return;
    // Started and not awaited: the lead may change while the heroes are still celebrating.
    _characterParty->AllVorbosCelebrateAsync(nullptr, Levels::Activities::CelebrationKind::Large)
        .Forget();
    if (_nextLeaderName.empty()) return;
    try {
        _characterParty->SetPartyLeader(_nextLeaderName);
    } catch (const std::invalid_argument&) {
        engine::Debug::LogError("[SampleActivity] " + activityId + " hands the lead to " +
                                    _nextLeaderName + ", who is not in the party",
                                this);
    }
}

ENGINE_REGISTER(SampleActivity, Levels::Activities::ActivityBase,
                "Tamblin.Activities.Sample.SampleActivity",
                t.Field("_nextLeaderName", &SampleActivity::_nextLeaderName);
                t.Field("_wobbleHintTarget", &SampleActivity::_wobbleHintTarget);
                t.Field("_wobbleHintSound", &SampleActivity::_wobbleHintSound);
                t.Field("_areaHintTarget", &SampleActivity::_areaHintTarget);
                t.Field("_hintPeriod", &SampleActivity::_hintPeriod);
                t.Field("_cutscene", &SampleActivity::_cutscene);
                t.InjectOptional("_cutscenesSystem", &SampleActivity::_cutscenesSystem);
                t.Field("_drone", &SampleActivity::_drone))

}  // namespace Tamblin::Activities::Sample

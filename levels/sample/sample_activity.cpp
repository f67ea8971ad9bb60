/*
 * Ties the hint drone to the activity's active state and reacts to completion through an event
 * held from `Awake` to `OnDestroy`. The drone is optional, and so is the party system.
 */
#include "levels/sample/sample_activity.h"

#include <stdexcept>

#include "engine/content/field_codec.h"
#include "engine/log/log.h"
#include "levels/drone/vorbo_modeler_ui_controller.h"
#include "levels/heroes/party/i_character_party_system.h"

namespace Tamblin::Levels::Activities::Sample {

void SampleActivity::Awake() {
    AddOnCompleteEvent({this, &SampleActivity::OnCompleted});
}

void SampleActivity::OnDestroy() {
    RemoveOnCompleteEvent({this, &SampleActivity::OnCompleted});
    ActivityBase::OnDestroy();
}

void SampleActivity::Activate() {
    // Read before the base call, which may change it: the drone's button appears just on a change
    // from inactive to active, not on a repeated call.
    const bool wasActive = IsActive();
    ActivityBase::Activate();
    if (auto* drone = _drone.get(); drone && !wasActive && IsActive())
        drone->ShowButton(drone->WasShown());
}

void SampleActivity::Deactivate() {
    // Tested before the base call ends the activity; deactivating an inactive one leaves the drone
    // alone.
    if (auto* drone = _drone.get(); drone && IsActive()) {
        drone->CloseModal();
        drone->HideButton();
    }
    ActivityBase::Deactivate();
}

// The party cheers (a large celebration), then the lead passes on.
void SampleActivity::OnCompleted(const std::string& activityId) {
    if (!_characterParty) return;
    _characterParty->AllVorbosCelebrateAsync(nullptr, CelebrationKind::Large).Forget();
    if (_nextLeaderName.empty()) return;
    // The cheer has already started, so a name the party rejects costs the handover and an error
    // message, not the celebration.
    try {
        _characterParty->SetPartyLeader(_nextLeaderName);
    } catch (const std::invalid_argument&) {
        engine::Debug::LogError("[SampleActivity] " + activityId + " hands the lead to " +
                                    _nextLeaderName + ", who is not in the party",
                                this);
    }
}

ENGINE_REGISTER(SampleActivity, ActivityBase, "Tamblin.Levels.Activities.Sample.SampleActivity",
                t.Field("_nextLeaderName", &SampleActivity::_nextLeaderName);
                t.Field("_drone", &SampleActivity::_drone))

}  // namespace Tamblin::Levels::Activities::Sample

/*
 * Switches a list of sound objects on and off with the activity's events. Start subscribes and
 * applies the initial state, the two handlers pass on later changes, and OnDestroy ends both
 * subscriptions, so disabling this component does not stop it from following.
 */
#include "levels/audio/activity_audio_enabler.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/events/subscribe.h"
#include "engine/scene/scene_object.h"
#include "levels/contracts/i_activity.h"

namespace Tamblin::Audio {

void ActivityAudioEnabler::Start() {
    // The activity is an optional injection; without one the groups stay as the scene has them.
    if (!_activity || !_activity->sceneObject()) return;
    activatedSubscription_ =
        engine::Subscribe(_activity, &IActivity::AddOnActivityActivatedEvent,
                          &IActivity::RemoveOnActivityActivatedEvent,
                          IActivity::OnActivityAtivated(this, &ActivityAudioEnabler::OnActivated));
    deactivatedSubscription_ = engine::Subscribe(
        _activity, &IActivity::AddOnActivityDeactivatedEvent,
        &IActivity::RemoveOnActivityDeactivatedEvent,
        IActivity::OnActivityDeactivated(this, &ActivityAudioEnabler::OnDeactivated));
    // The events report only later changes, so an activity that is inactive now needs its groups
    // turned off by hand.
    if (!_activity->IsActive()) SetGroupsActive(false);
}

void ActivityAudioEnabler::OnDestroy() {
    activatedSubscription_.Reset();
    deactivatedSubscription_.Reset();
}

void ActivityAudioEnabler::SetGroupsActive(bool active) const {
    // Empty references in the list are skipped.
    for (const auto& group : _dynamicSoundGroups)
        if (auto* object = group.get()) object->SetActive(active);
}

void ActivityAudioEnabler::OnActivated(IActivity*) {
    SetGroupsActive(true);
}

void ActivityAudioEnabler::OnDeactivated(IActivity*) {
    SetGroupsActive(false);
}

ENGINE_REGISTER(ActivityAudioEnabler, engine::GameBehaviour, "Tamblin.Audio.ActivityAudioEnabler",
                t.InjectOptional("_activity", &ActivityAudioEnabler::_activity);
                t.Field("_dynamicSoundGroups", &ActivityAudioEnabler::_dynamicSoundGroups))

}  // namespace Tamblin::Audio

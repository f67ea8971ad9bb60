#include "levels/audio/activity_audio_enabler.h"

#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/scene/scene_object.h"
#include "levels/contracts/i_activity.h"

namespace Tamblin::Audio {

void ActivityAudioEnabler::Start() {
    if (!_activity || !_activity->sceneObject()) return;
    activityObject_ = _activity->sceneObject();
    onActivated_ = {this, &ActivityAudioEnabler::OnActivated};
    onDeactivated_ = {this, &ActivityAudioEnabler::OnDeactivated};
    _activity->AddOnActivityActivatedEvent(onActivated_);
    _activity->AddOnActivityDeactivatedEvent(onDeactivated_);
    if (!_activity->IsActive()) SetGroupsActive(false);
}

void ActivityAudioEnabler::OnDestroy() {
    if (!activityObject_) return;
    _activity->RemoveOnActivityActivatedEvent(onActivated_);
    _activity->RemoveOnActivityDeactivatedEvent(onDeactivated_);
    activityObject_ = nullptr;
}

void ActivityAudioEnabler::SetGroupsActive(bool active) const {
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

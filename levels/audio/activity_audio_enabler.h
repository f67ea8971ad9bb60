#pragma once
// Keeps an activity's sound objects active only while the activity is: from its first frame it
// follows the activity's activated and deactivated events.
#include <vector>

#include "core/events/delegate.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/scene/component.h"

namespace Game::Levels::Activities::Interfaces {
class IActivity;
}

namespace Tamblin::Audio {

class ActivityAudioEnabler : public engine::GameBehaviour {
    ENGINE_OBJECT(ActivityAudioEnabler, engine::GameBehaviour)
public:
    using IActivity = ::Game::Levels::Activities::Interfaces::IActivity;

    void Start() override;
    void OnDestroy() override;

    void SetActivity(IActivity* activity) { _activity = activity; }
    void SetDynamicSoundGroups(std::vector<engine::Ref<engine::SceneObject>> groups) {
        _dynamicSoundGroups = std::move(groups);
    }

private:
    void SetGroupsActive(bool active) const;
    void OnActivated(IActivity* activity);
    void OnDeactivated(IActivity* activity);

    IActivity* _activity = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> _dynamicSoundGroups;
    // Each skips a destroyed activity.
    engine::Subscription activatedSubscription_;
    engine::Subscription deactivatedSubscription_;
};

}  // namespace Tamblin::Audio

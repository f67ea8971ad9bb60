#pragma once
// The sample level's activity: nothing to play. Completed, the party cheers (a large celebration)
// and it hands the party's lead to the hero named `_nextLeaderName`, so the area where that hero
// stands takes over: the smallest chain that shows one activity leading into the next. With a
// hint drone set, the drone explains the activity while it is active: it flies in the first
// time, and later activations put it at its corner at once.
#include <string>

#include "levels/activities/activity_base.h"

namespace Tamblin::Levels::Drone {
class VorboModelerUIController;
}

namespace Tamblin::Levels::Activities::Sample {

class SampleActivity : public ActivityBase {
    ENGINE_OBJECT(SampleActivity, ActivityBase)
public:
    void Awake() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    const std::string& NextLeaderName() const { return _nextLeaderName; }
    void SetNextLeaderName(std::string name) { _nextLeaderName = std::move(name); }

private:
    void OnCompleted(const std::string& activityId);

    // Empty: completion hands nothing on.
    std::string _nextLeaderName;
    engine::Ref<Drone::VorboModelerUIController> _drone;
};

}  // namespace Tamblin::Levels::Activities::Sample

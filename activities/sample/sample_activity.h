#pragma once
// The sample level's activity: nothing to play. Completed, the party cheers (a large celebration)
// and it hands the party's lead to the hero named `_nextLeaderName`, so the area where that hero
// stands takes over: the smallest chain that shows one activity leading into the next.
// While active it keeps its idle hints registered (a wobble with its sound, an area pulse), and
// it plays its cutscene when asked. With a hint drone set, the drone explains the activity while
// it is active: it flies in the first time, and later activations put it at its corner at once.
#include <string>

#include "engine/events/subscription.h"
#include "levels/activities/activity_base.h"

namespace engine {
class Transform;
}
namespace Tamblin::Audio {
class SoundConfig;
}
namespace Game::Levels::Internal::Systems::Cutscenes {
class TimelineCutscene;
namespace Interfaces {
class ICutscenesSystem;
}
}  // namespace Game::Levels::Internal::Systems::Cutscenes
namespace Tamblin::Levels::Drone {
class VorboModelerUIController;
}

namespace Tamblin::Activities::Sample {

class SampleActivity : public Levels::Activities::ActivityBase {
    ENGINE_OBJECT(SampleActivity, Levels::Activities::ActivityBase)
public:
    void Awake() override;
    void OnDestroy() override;
    void Activate() override;
    void Deactivate() override;

    // Plays the cutscene through the level's registry; one already playing is an error logged.
    void PlayCutscene();

    const std::string& NextLeaderName() const { return _nextLeaderName; }
    void SetNextLeaderName(std::string name) { _nextLeaderName = std::move(name); }

private:
    void OnCompleted(const std::string& activityId);

    // Empty: completion hands nothing on.
    std::string _nextLeaderName;
    // Each optional.
    engine::Ref<engine::Transform> _wobbleHintTarget;
    engine::Ref<Tamblin::Audio::SoundConfig> _wobbleHintSound;
    engine::Ref<engine::Transform> _areaHintTarget;
    float _hintPeriod = 8;
    engine::Ref<Game::Levels::Internal::Systems::Cutscenes::TimelineCutscene> _cutscene;
    Game::Levels::Internal::Systems::Cutscenes::Interfaces::ICutscenesSystem* _cutscenesSystem =
        nullptr;
    engine::Ref<Levels::Drone::VorboModelerUIController> _drone;
    engine::Subscription completedSubscription_;
};

}  // namespace Tamblin::Activities::Sample

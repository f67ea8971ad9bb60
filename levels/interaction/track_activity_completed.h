#pragma once
// The level's completion flag: 1 under "quillmoth.activity.completed." followed by the level's
// completion id; a missing key or any other value reads as not completed. Read once when the
// component wakes; written (and saved at once, so a killed app keeps it) only the first time it
// is set. The key is never deleted. An empty id names no level: setting it is refused with an
// error and reading it gives not completed.
#include <string>

#include "engine/scene/component.h"
#include "levels/contracts/i_track_activity_completed.h"

namespace Tamblin::Levels::Systems::Interactions {

class TrackActivityCompleted
    : public engine::GameBehaviour,
      public Game::Levels::Internal::Systems::Interactions::Interfaces::ITrackActivityCompleted {
    ENGINE_OBJECT(TrackActivityCompleted, engine::GameBehaviour)
public:
    void Awake() override;

    bool IsActivityCompleted() const override { return isActivityCompleted; }
    void SetActivityCompleted() override;

    const std::string& ActivityId() const { return activityId; }
    void SetActivityId(std::string id) { activityId = std::move(id); }
    // The preference key of a completion id.
    static std::string KeyFor(const std::string& completionId);

private:
    std::string activityId;
    bool isActivityCompleted = false;
};

}  // namespace Tamblin::Levels::Systems::Interactions

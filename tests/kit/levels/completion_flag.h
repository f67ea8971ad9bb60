#pragma once
// The level's completion flag without the player preferences: a test sets `completed` for a
// later playthrough and reads `sets` for what the activity wrote.
#include "levels/contracts/i_track_activity_completed.h"

namespace testkit::levels {

class FakeCompletionFlag
    : public Game::Levels::Internal::Systems::Interactions::Interfaces::ITrackActivityCompleted {
public:
    bool completed = false;
    int sets = 0;

    bool IsActivityCompleted() const override { return completed; }
    // Once set, the flag stays set, as the real one.
    void SetActivityCompleted() override {
        ++sets;
        completed = true;
    }
};

}  // namespace testkit::levels

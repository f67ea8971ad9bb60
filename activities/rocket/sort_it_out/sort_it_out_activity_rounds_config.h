#pragma once
// The sort-it-out rounds: which rockets a round uses, how many toys the truck brings, how many
// of them are distractors (a colour of none of the round's rockets), and the wait before it.
#include <vector>

#include "core/util/config_base.h"

namespace Tamblin::Activities::Rocket::SortItOut {

struct SortItOutRoundConfig {
    ENGINE_STRUCT(SortItOutRoundConfig)
public:
    // Indexes into the activity's rockets, in the order they take the round's colours.
    std::vector<int> activeRocketIndexes;
    int totalObjectsNumber = 0;
    int distractorObjectsNumberMin = 0;
    int distractorObjectsNumberMax = 0;  // inclusive
    float _timeToWaitBeforeRound = 0;    // seconds; not used for the first round
};

class SortItOutActivityRoundsConfig : public ::Core::Config::ConfigBase {
    ENGINE_OBJECT(SortItOutActivityRoundsConfig, ::Core::Config::ConfigBase)
public:
    std::vector<SortItOutRoundConfig> Rounds;
};

}  // namespace Tamblin::Activities::Rocket::SortItOut

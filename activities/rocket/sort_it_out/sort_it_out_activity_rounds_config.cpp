/*
 * Ties the content keys of the round settings to their C++ members: one registration describes a
 * single round, the other the config whose Rounds list holds them in order.
 */
#include "activities/rocket/sort_it_out/sort_it_out_activity_rounds_config.h"

#include "engine/content/field_codec.h"

namespace Tamblin::Activities::Rocket::SortItOut {

// The keys must match the content letter for letter, including the leading underscore of
// "_timeToWaitBeforeRound". A new member needs its own Field line here to take part.
ENGINE_REGISTER(
    SortItOutRoundConfig, void, "Tamblin.Activities.Rocket.SortItOut.SortItOutRoundConfig",
    t.Field("activeRocketIndexes", &SortItOutRoundConfig::activeRocketIndexes);
    t.Field("totalObjectsNumber", &SortItOutRoundConfig::totalObjectsNumber);
    t.Field("distractorObjectsNumberMin", &SortItOutRoundConfig::distractorObjectsNumberMin);
    t.Field("distractorObjectsNumberMax", &SortItOutRoundConfig::distractorObjectsNumberMax);
    t.Field("_timeToWaitBeforeRound", &SortItOutRoundConfig::_timeToWaitBeforeRound))

ENGINE_REGISTER(SortItOutActivityRoundsConfig, ::Core::Config::ConfigBase,
                "Tamblin.Activities.Rocket.SortItOut.SortItOutActivityRoundsConfig",
                t.Field("Rounds", &SortItOutActivityRoundsConfig::Rounds))

}  // namespace Tamblin::Activities::Rocket::SortItOut

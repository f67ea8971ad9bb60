/*
 * Looks up a ball template by kind in two lists, one for the tile-mode balls and one for the free
 * balls, and registers the records and both configs with their field names. The two lookups share
 * one front-to-back search and differ only in the record type. What they return points into the
 * config's own list, so it is for reading and for short use.
 */
#include "activities/gravity_cubes/board/ball_configs.h"

#include "activities/gravity_cubes/board/ball_view.h"
#include "activities/gravity_cubes/board/free_ball.h"
#include "engine/content/field_codec.h"

namespace Tamblin::Activities::GravityCubes::Board {

namespace {
template <class Record>
const Record* FirstOf(const std::vector<Record>& records, Bounciness bounciness) {
    // By reference, since the address of the element is returned; changing the vector afterwards
    // can leave that pointer dangling.
    for (const auto& r : records)
        if (r.bounciness == bounciness) return &r;
    // Callers have to check for null before they read the prefab.
    return nullptr;
}
}  // namespace

const BallPrefab* BoardElementsConfig::Find(Bounciness bounciness) const {
    return FirstOf(ballPrefabs, bounciness);
}

const FreeBallPrefab* FreeBallPrefabsConfig::Find(Bounciness bounciness) const {
    return FirstOf(ballPrefabs, bounciness);
}

}  // namespace Tamblin::Activities::GravityCubes::Board

namespace gcb = Tamblin::Activities::GravityCubes::Board;

ENGINE_REGISTER(gcb::BallPrefab, void, "Tamblin.Activities.GravityCubes.Board.BallPrefab",
                t.Field("bounciness", &gcb::BallPrefab::bounciness);
                t.Field("prefab", &gcb::BallPrefab::prefab))
ENGINE_REGISTER(gcb::FreeBallPrefab, void, "Tamblin.Activities.GravityCubes.Board.FreeBallPrefab",
                t.Field("bounciness", &gcb::FreeBallPrefab::bounciness);
                t.Field("prefab", &gcb::FreeBallPrefab::prefab))
ENGINE_REGISTER(gcb::BoardElementsConfig, Core::Config::ConfigBase,
                "Tamblin.Activities.GravityCubes.Board.BoardElementsConfig",
                t.Field("ballPrefabs", &gcb::BoardElementsConfig::ballPrefabs))
ENGINE_REGISTER(gcb::FreeBallPrefabsConfig, Core::Config::ConfigBase,
                "Tamblin.Activities.GravityCubes.Board.FreeBallPrefabsConfig",
                t.Field("ballPrefabs", &gcb::FreeBallPrefabsConfig::ballPrefabs))

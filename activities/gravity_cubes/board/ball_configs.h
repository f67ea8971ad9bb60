#pragma once
// The ball templates by kind: tile-mode balls and free balls. A ball is always made from the
// first record of the selected kind.
#include <vector>

#include "activities/gravity_cubes/game_types.h"
#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace Tamblin::Activities::GravityCubes::Board {

class BallView;
class FreeBall;

struct BallPrefab {
    ENGINE_STRUCT(BallPrefab)
public:
    Bounciness bounciness = Bounciness::Regular;
    engine::Ref<BallView> prefab;
};

struct FreeBallPrefab {
    ENGINE_STRUCT(FreeBallPrefab)
public:
    Bounciness bounciness = Bounciness::Regular;
    engine::Ref<FreeBall> prefab;
};

class BoardElementsConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(BoardElementsConfig, Core::Config::ConfigBase)
public:
    // The first record of the kind; none when there is none.
    const BallPrefab* Find(Bounciness bounciness) const;
    std::vector<BallPrefab> ballPrefabs;
};

class FreeBallPrefabsConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(FreeBallPrefabsConfig, Core::Config::ConfigBase)
public:
    const FreeBallPrefab* Find(Bounciness bounciness) const;
    std::vector<FreeBallPrefab> ballPrefabs;
};

}  // namespace Tamblin::Activities::GravityCubes::Board

#pragma once
// The levels of the game: level ids in play order, each level's challenges (each a list of
// interchangeable level-view templates), and one hint direction per challenge number.
#include <string>
#include <vector>

#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Tamblin::Activities::GravityCubes::Level {

struct Challenge {
    ENGINE_STRUCT(Challenge)
public:
    std::vector<engine::Ref<engine::SceneObject>> challenges;
    bool showCharacterSelectionScreenAfterCompletion = false;
};

struct LevelConfig {
    ENGINE_STRUCT(LevelConfig)
public:
    // One variant of the challenge: the only one, or any of them at random; none when the
    // index or the variant list is empty.
    engine::SceneObject* Challenge(int index) const;

    std::string id = "Level_";
    std::vector<Level::Challenge> listOfChallenges;
};

struct DirectionConfig {
    ENGINE_STRUCT(DirectionConfig)
public:
    int levelId = 0;
    // -1 turns the hint hand by 180 degrees.
    int direction = 0;
};

class GravityCubesLevelConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(GravityCubesLevelConfig, Core::Config::ConfigBase)
public:
    std::vector<std::string> levelsOrderIds;
    std::vector<LevelConfig> levels;
    std::vector<DirectionConfig> tutorialDirection;
};

}  // namespace Tamblin::Activities::GravityCubes::Level

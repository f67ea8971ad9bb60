#pragma once
// The coding game's designer data: the level order with its levels and their challenges, the
// timings, the window templates and the board's parts.
#include <string>
#include <vector>

#include "activities/coding/coding/board.h"
#include "core/util/config_base.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Game::Levels::Activities::VorboCoding {

struct PossibleChallenges {
    ENGINE_STRUCT(PossibleChallenges)
public:
    // Interchangeable variants of one challenge: templates whose root is a challenge view.
    std::vector<engine::Ref<engine::SceneObject>> challenges;
    bool afterCompletionShowCharacterSelectionScreen = false;
};

struct LevelConfig {
    ENGINE_STRUCT(LevelConfig)
public:
    std::string id = "Level_";
    std::vector<PossibleChallenges> listOfPossibleChallenges;
};

class LevelsOrderConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(LevelsOrderConfig, Core::Config::ConfigBase)
public:
    std::string onboardingLevelId = "Level_onboarding";
    std::vector<std::string> levelsOrderIds;
    std::vector<LevelConfig> levels;
};

class GameSettingsConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(GameSettingsConfig, Core::Config::ConfigBase)
public:
    float resetCharacterPositionDuration = 1;
    float codingTransitionDuration = 1;
    float inactionHintDelay = 8;
    float challengeCompletedDelay = 1.75f;
    float challengeFailedDelay = 1.75f;
};

class UiWindowsConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(UiWindowsConfig, Core::Config::ConfigBase)
public:
    std::vector<engine::Ref<engine::SceneObject>> windows;
};

// One dressing of the board per hero; all obstacles of a challenge alike, or all the first.
class BoardElementsConfig : public Core::Config::ConfigBase {
    ENGINE_OBJECT(BoardElementsConfig, Core::Config::ConfigBase)
public:
    std::vector<Coding::BoardElements> elements;
    bool oneObstaclesTypePerChallenge = true;
};

}  // namespace Game::Levels::Activities::VorboCoding

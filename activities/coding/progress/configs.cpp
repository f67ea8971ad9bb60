/*
 * Describes the designer data to the engine so that content can fill it in. Five timings, the
 * window list and the board parts are each held by a config class of their own, while levels form
 * a small tree: LevelsOrderConfig holds LevelConfig values, and these hold PossibleChallenges. The
 * order and the levels are separate lists joined by id, so a level is played only if its id is in
 * levelsOrderIds or is the onboarding id.
 */
#include "activities/coding/progress/configs.h"

#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"

namespace vc = Game::Levels::Activities::VorboCoding;

// The two nested structs have no base (void) because they are stored by value inside a config, not
// as assets. A new member needs its own t.Field line to be known here, and its initial value
// belongs in the header.
ENGINE_REGISTER(vc::PossibleChallenges, void,
                "Game.Levels.Activities.VorboCoding.PossibleChallenges",
                t.Field("challenges", &vc::PossibleChallenges::challenges);
                t.Field("afterCompletionShowCharacterSelectionScreen",
                        &vc::PossibleChallenges::afterCompletionShowCharacterSelectionScreen))
ENGINE_REGISTER(vc::LevelConfig, void, "Game.Levels.Activities.VorboCoding.LevelConfig",
                t.Field("id", &vc::LevelConfig::id);
                t.Field("listOfPossibleChallenges", &vc::LevelConfig::listOfPossibleChallenges))
ENGINE_REGISTER(vc::LevelsOrderConfig, Core::Config::ConfigBase,
                "Game.Levels.Activities.VorboCoding.LevelsOrderConfig",
                t.Field("onboardingLevelId", &vc::LevelsOrderConfig::onboardingLevelId);
                t.Field("levelsOrderIds", &vc::LevelsOrderConfig::levelsOrderIds);
                t.Field("levels", &vc::LevelsOrderConfig::levels))
ENGINE_REGISTER(vc::GameSettingsConfig, Core::Config::ConfigBase,
                "Game.Levels.Activities.VorboCoding.GameSettingsConfig",
                t.Field("resetCharacterPositionDuration",
                        &vc::GameSettingsConfig::resetCharacterPositionDuration);
                t.Field("codingTransitionDuration",
                        &vc::GameSettingsConfig::codingTransitionDuration);
                t.Field("inactionHintDelay", &vc::GameSettingsConfig::inactionHintDelay);
                t.Field("challengeCompletedDelay",
                        &vc::GameSettingsConfig::challengeCompletedDelay);
                t.Field("challengeFailedDelay", &vc::GameSettingsConfig::challengeFailedDelay))
ENGINE_REGISTER(vc::UiWindowsConfig, Core::Config::ConfigBase,
                "Game.Levels.Activities.VorboCoding.UiWindowsConfig",
                t.Field("windows", &vc::UiWindowsConfig::windows))
ENGINE_REGISTER(vc::BoardElementsConfig, Core::Config::ConfigBase,
                "Game.Levels.Activities.VorboCoding.BoardElementsConfig",
                t.Field("elements", &vc::BoardElementsConfig::elements);
                t.Field("oneObstaclesTypePerChallenge",
                        &vc::BoardElementsConfig::oneObstaclesTypePerChallenge))

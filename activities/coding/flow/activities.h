#pragma once
// The coding game's two activities, its configurations, and the component that reports the
// game's start and end. The game reads the four configuration assets of `Selection` only.
#include <string>

#include "activities/coding/progress/configs.h"
#include "engine/events/event.h"
#include "levels/activities/activity_base.h"
#include "levels/activities/activity_config.h"

namespace Game::Levels::Activities::VorboCoding {
class LevelsOrderConfig;
class BoardElementsConfig;
class UiWindowsConfig;
class GameSettingsConfig;
}  // namespace Game::Levels::Activities::VorboCoding

// The activities' own namespace: `Coding` is also the name of the board's.
namespace Game::Levels::Activities::VorboCoding::Activities {

class SelectionConfig : public Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(SelectionConfig, Game::Levels::Activities::Config::ActivityConfig)
public:
    std::string UICameraID;
};

class CodingConfig : public Game::Levels::Activities::Config::ActivityConfig {
    ENGINE_OBJECT(CodingConfig, Game::Levels::Activities::Config::ActivityConfig)
public:
    std::string UICameraID;
};

// An activity of the game with the four configuration assets it exposes.
class CodingActivityBase : public Tamblin::Levels::Activities::ActivityBase {
    ENGINE_OBJECT(CodingActivityBase, Tamblin::Levels::Activities::ActivityBase)
public:
    LevelsOrderConfig* LevelsOrder() const { return levelsOrder.get(); }
    BoardElementsConfig* BoardElements() const { return boardElements.get(); }
    UiWindowsConfig* UiWindows() const { return uiWindows.get(); }
    GameSettingsConfig* GameSettings() const { return gameSettings.get(); }
    void SetConfigs(LevelsOrderConfig* order, BoardElementsConfig* board, UiWindowsConfig* windows,
                    GameSettingsConfig* settings) {
        levelsOrder = order;
        boardElements = board;
        uiWindows = windows;
        gameSettings = settings;
    }

private:
    engine::Ref<LevelsOrderConfig> levelsOrder;
    engine::Ref<BoardElementsConfig> boardElements;
    engine::Ref<UiWindowsConfig> uiWindows;
    engine::Ref<GameSettingsConfig> gameSettings;
};

class Selection : public CodingActivityBase {
    ENGINE_OBJECT(Selection, CodingActivityBase)
};

class Coding : public CodingActivityBase {
    ENGINE_OBJECT(Coding, CodingActivityBase)
};

}  // namespace Game::Levels::Activities::VorboCoding::Activities

namespace Game::Levels::Activities::VorboCoding {

class CoroutineProvider : public engine::GameBehaviour {
    ENGINE_OBJECT(CoroutineProvider, engine::GameBehaviour)
public:
    engine::Event<> OnStartEvent;
    engine::Event<> OnDestroyEvent;
    void Start() override { OnStartEvent.Invoke(); }
    void OnDestroy() override { OnDestroyEvent.Invoke(); }
};

}  // namespace Game::Levels::Activities::VorboCoding

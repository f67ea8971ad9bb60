#pragma once
// Which challenge is on the board: the level view of the current level and challenge (or the one
// placed in the scene, used for every challenge), a tile-mode ball for it, the progress kept in
// the player preferences, and the launcher game's start and stop.
//
// Progress lasts: the level is read from "tamblin.cubes.level" (one-based, default 1) before
// every load, and a finished level stores the next one, wrapping after the last; the onboarding
// value turns 1 when a level is finished.
#include <functional>
#include <memory>

#include "activities/gravity_cubes/level/level_view.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
class SceneObject;
}
namespace Core::Di {
class DiContextProvider;
}
namespace Tamblin::Activities::GravityCubes::Board {
class BallView;
class BoardElementsConfig;
class VorboController;
}  // namespace Tamblin::Activities::GravityCubes::Board
namespace Tamblin::Activities::GravityCubes::UI {
class Tutorial;
}

namespace Tamblin::Activities::GravityCubes::Level {

class GravityCubesLevelConfig;
class LevelView;
struct LevelConfig;

class LevelProvider : public engine::GameBehaviour {
    ENGINE_OBJECT(LevelProvider, engine::GameBehaviour)
public:
    static constexpr const char* kOnboardingKey = "tamblin.cubes.onboarding";
    static constexpr const char* kLevelKey = "tamblin.cubes.level";

    engine::Event<> ShowGameButtons;
    engine::Event<> SwitchCamera;
    engine::Event<> CheckIfPlaying;

    // The level number from the preferences.
    void LoadSaves();
    // The current challenge's view, handed to the callback (none, after an error naming what
    // is missing, when it cannot be made).
    void LoadLevel(std::function<void(LevelView*)> callback);
    // Starts the hint hand; the template of the challenge, or none after an error.
    engine::SceneObject* GetChallenge(int level, int challenge);
    // The level at a play-order index of the mode's levels, or none.
    const LevelConfig* GetLevelConfig(int level) const;
    Board::BallView* CreateBall();
    void UpdateLevel();
    void UnloadLevel();
    void StartPlaying();
    void StopPlaying();

    LevelView* levelView() const { return _levelView.get(); }
    LevelView* hardcodedLevelView() const { return _hardcodedLevelView.get(); }
    engine::SceneObject* otherVorbo() const { return _otherVorbo.get(); }
    engine::SceneObject* levelCollider() const { return _levelCollider.get(); }
    int LevelNumber() const { return levelNumber_; }
    int ChallengeNumber() const { return challengeNumber_; }

    struct Parts {
        GravityCubesLevelConfig* levelConfig = nullptr;
        GravityCubesLevelConfig* levelConfig360 = nullptr;
        Board::BoardElementsConfig* boardElements = nullptr;
        engine::Transform* spawnRoot = nullptr;
        LevelView* hardcodedLevelView = nullptr;
        UI::Tutorial* tutorial = nullptr;
        engine::SceneObject* otherVorbo = nullptr;
        Board::VorboController* vorbo = nullptr;
        engine::SceneObject* levelCollider = nullptr;
        Core::Di::DiContextProvider* container = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    const GravityCubesLevelConfig* ModeConfig() const;
    // Through the scene's container when there is one, so the copy's components are injected.
    engine::SceneObject* Copy(engine::SceneObject* original);
    // The hint hand for the current challenge; false after an error when it has no entry.
    bool StartHint();

    engine::Ref<Core::Di::DiContextProvider> _container;
    engine::Ref<GravityCubesLevelConfig> levelConfig;
    engine::Ref<GravityCubesLevelConfig> levelConfig360;
    engine::Ref<Board::BoardElementsConfig> boardElementsConfig;
    engine::Ref<engine::Transform> levelSpawnRoot;
    engine::Ref<LevelView> _hardcodedLevelView;
    engine::Ref<UI::Tutorial> tutorial;
    engine::Ref<engine::SceneObject> _otherVorbo;
    engine::Ref<Board::VorboController> vorboController;
    engine::Ref<engine::SceneObject> _levelCollider;
    engine::Ref<LevelView> _levelView;
    int levelNumber_ = 0;
    int challengeNumber_ = 0;
};

}  // namespace Tamblin::Activities::GravityCubes::Level

#pragma once
// The coding game's flow: from window to window (level selection, hero selection, the loading
// curtain, the board under the editor, the level-completed screen) and between the selection
// and coding activities; and the loader that makes and destroys one challenge's board.
#include <memory>
#include <string>

#include "engine/di/factory.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"

namespace Game::Levels::Internal::Interfaces {
class ILevel;
}
namespace Game::Levels::MiniGames {
class IWindowsProvider;
}

namespace Game::Levels::Activities::VorboCoding {

class VorboCodingAnalytics;
class SelectedInfoHolder;
class CoroutineProvider;
class ChallengeController;
class LevelsUnlocker;
class IChallengeViewSetter;
namespace Coding {
class CodingChallengeView;
namespace Character {
class CharacterView;
}
using Character::CharacterView;
class InteractiveTilesController;
class IBoardModelsProvider;
}  // namespace Coding

class BoardLoader {
    ENGINE_STRUCT(BoardLoader)
public:
    // Raised inside a load that made a board.
    engine::Event<> OnSetupCompleted;

    // False, with nothing made, when no challenge view could be made.
    bool LoadBoard();
    // Destroys the current board; nothing when there is none (a destroyed board is none).
    void TryUnloadChallenge();
    Coding::CodingChallengeView* View() const;

private:
    std::shared_ptr<engine::PlaceholderFactory<Coding::CodingChallengeView*>> challengeViewFactory;
    std::shared_ptr<engine::PlaceholderFactory<Coding::CharacterView*>> characterViewFactory;
    std::shared_ptr<IChallengeViewSetter> challengeViewSetter;
    std::shared_ptr<Coding::IBoardModelsProvider> modelsProvider;
    engine::Ref<Coding::CodingChallengeView> view;
    engine::Ref<Coding::InteractiveTilesController> interactiveTilesController;
};

class ActivitiesSwitcher : public engine::IInitializable {
    ENGINE_STRUCT(ActivitiesSwitcher)
public:
    static constexpr const char* kSelectionActivity = "activity_selection";
    static constexpr const char* kCodingActivity = "activity_coding";

    void Initialize() override;
    const std::string& CurrentActivityId() const { return currentActivityId; }

private:
    void OnGameStarted();
    void SelectLevel();
    void OnLevelSelected();
    void ShowCharacterSelection();
    void LoadChallenge();
    void OnLoadingCurtainIn();
    void OnBoardLoadingFinished();
    void OnChallengeCompleted();
    void OnGameExit() {}
    void LeaveBoard();
    void ActivateOnce(const char* activityId);

    std::shared_ptr<Game::Levels::Internal::Interfaces::ILevel> level;
    std::shared_ptr<VorboCodingAnalytics> analytics;
    std::shared_ptr<SelectedInfoHolder> infoHolder;
    std::shared_ptr<MiniGames::IWindowsProvider> windowsProvider;
    engine::Ref<CoroutineProvider> coroutineProvider;
    std::shared_ptr<BoardLoader> boardLoader;
    std::shared_ptr<ChallengeController> challengeController;
    std::shared_ptr<LevelsUnlocker> levelsUnlocker;
    std::string currentActivityId;
    engine::Subscription onSetup_, onFinishing_, onStart_, onDestroy_;
};

}  // namespace Game::Levels::Activities::VorboCoding

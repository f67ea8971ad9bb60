#pragma once
// The board of one challenge and what the flow calls on it: the challenge view made from the
// template the progress picks, the hero view, the interactive tiles, the run cycle's controller
// and the holder of the current view; the scene's access to the configuration assets and the
// sun light's angle per screen and mode. The board parts, the run and the hero's walk are the
// least the flow calls of them.
#include <functional>
#include <memory>

#include "activities/coding/character/character.h"
#include "activities/coding/coding/board.h"
#include "activities/coding/coding/play.h"
#include "activities/coding/coding/program.h"
#include "engine/di/factory.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/math/vector3.h"
#include "engine/render/light.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "levels/minigames/celebration_particles_controller.h"
#include "levels/minigames/target_group_without_characters.h"

namespace engine {
class Light;
class Transform;
class VirtualCamera;
}  // namespace engine
namespace Game::Levels::MiniGames {
class IWindowsProvider;
}

namespace Game::Levels::Activities::VorboCoding::Activities {
class Selection;
class Coding;
}  // namespace Game::Levels::Activities::VorboCoding::Activities

namespace Game::Levels::Activities::VorboCoding {

class LevelsOrderConfig;
class IGameSettingsProvider;
namespace Audio {
class AudioManager;
}
class BoardElementsConfig;
class UiWindowsConfig;
class GameSettingsConfig;
class IChallengePrefabProvider;
class ISelectedInfoProvider;

namespace Coding {

// The scene's access to the game's four configuration assets, always those of the selection.
class AssetReferencesHolder : public engine::GameBehaviour {
    ENGINE_OBJECT(AssetReferencesHolder, engine::GameBehaviour)
public:
    LevelsOrderConfig* LevelsOrder() const;
    BoardElementsConfig* BoardElements() const;
    UiWindowsConfig* UiWindows() const;
    GameSettingsConfig* GameSettings() const;
    void SetActivities(Activities::Selection* selection, Activities::Coding* coding);

private:
    engine::Ref<Activities::Selection> selectionActivity;
    engine::Ref<Activities::Coding> codingActivity;
};

// The sun: turned over a second between the coding and run angles, set at once for the hero
// selection and the level-completed screen.
class DirectionalLightAdjuster : public engine::GameBehaviour {
    ENGINE_OBJECT(DirectionalLightAdjuster, engine::GameBehaviour)
public:
    void SetCodingMode(GameMode mode);
    void SetSelection();
    void SetLevelCompleted();
    void OnDestroy() override;
    void SetLight(engine::Light* light) { directionalLight = light; }

private:
    void RotateTo(const engine::Vector3& angle, float duration);

    engine::Ref<engine::Light> directionalLight;
    engine::Vector3 characterSelectionAngle{40, 0, 0};
    engine::Vector3 codingModeAngle{80, 0, 0};
    engine::Vector3 runModeAngle{45, 0, 0};
    engine::Vector3 levelCompletedAngle{40, 0, 0};
    engine::TweenPtr rotateTween;
};

// The root of a challenge template.
class CodingChallengeView : public engine::GameBehaviour {
    ENGINE_OBJECT(CodingChallengeView, engine::GameBehaviour)
public:
    using Factory = engine::PlaceholderFactory<CodingChallengeView*>;

    // The hero becomes the view's child, placed on the start.
    void OnCreated(CharacterView* hero);
    // The destination glows.
    void OnLoadingCompleted();
    void OnRunModeStarted();
    void ResetCharacter();
    // The hero vanishes, and comes back on the start after the reset time; then the callback.
    void HideCharacter(std::function<void()> onPlaced);
    void OnCompleting();
    // Stops the respawn: the hero stays hidden and nobody is called back.
    void OnExit();
    void OnDestroy() override;
    bool IsRespawning() const { return respawn_.running(); }

    InteractiveTilesController* GetInteractiveTilesController() const {
        return interactiveTilesController.get();
    }
    Coding::Board* GetBoard() const { return board.get(); }
    // Set in content; set directly where there is none.
    void SetBoard(Coding::Board* value, InteractiveTilesController* parts = nullptr);
    engine::Transform* CameraTopView() const { return cameraTopView.get(); }
    engine::Transform* CameraDownView() const { return cameraDownView.get(); }
    const std::vector<DirectionCommand>& Hints() const { return hints; }
    int BoardSize() const { return boardSize; }
    int MinArrowsAmountForHint() const { return minArrowsAmountForHint; }
    const std::vector<DirectionCommand>& LockedArrows() const { return lockedArrows; }
    engine::Transform* BackgroundRoot() const { return backgroundRoot.get(); }
    CharacterView* Character() const { return characterView.get(); }

private:
    engine::Ref<Coding::Board> board;
    engine::Ref<engine::Transform> cameraTopView;
    engine::Ref<engine::Transform> cameraDownView;
    std::vector<DirectionCommand> hints;
    int boardSize = 2;
    int minArrowsAmountForHint = 0;
    std::vector<DirectionCommand> lockedArrows;
    engine::Ref<InteractiveTilesController> interactiveTilesController;
    engine::Ref<engine::Transform> backgroundRoot;
    engine::Ref<MiniGames::CelebrationParticlesController> particlesController;
    engine::Ref<CharacterView> characterView;
    engine::Ref<Audio::AudioManager> audioManager;
    std::shared_ptr<IGameSettingsProvider> gameSettings;
    engine::Coroutine respawn_;

    void ResetCharacterPosition();
    Coding::Tile* Destination() const;
    engine::Routine Respawn(std::function<void()> onPlaced);
};

// The fixed parent of challenge views.
class ChallengeViewRoot : public engine::GameBehaviour {
    ENGINE_OBJECT(ChallengeViewRoot, engine::GameBehaviour)
};

class CelebrationParticlesController : public MiniGames::CelebrationParticlesController {
    ENGINE_OBJECT(CelebrationParticlesController, MiniGames::CelebrationParticlesController)
};

namespace Factories {

// Instantiates the picked challenge template through the container under the root; none when
// the progress picks none.
class ChallengeViewFactory : public CodingChallengeView::Factory::Implementation {
    ENGINE_STRUCT(ChallengeViewFactory)
public:
    CodingChallengeView* Create() override;

private:
    std::shared_ptr<IChallengePrefabProvider> challengePrefabProvider;
    engine::Ref<ChallengeViewRoot> root;
    std::shared_ptr<engine::DiContainer> container;
};

// The current hero's template from the board's parts; none, after an error, without one.
class CharacterViewFactory : public CharacterView::Factory::Implementation {
    ENGINE_STRUCT(CharacterViewFactory)
public:
    CharacterView* Create() override;

private:
    std::shared_ptr<IBoardElementsPrefabsProvider> prefabsProvider;
    std::shared_ptr<engine::DiContainer> container;
};

}  // namespace Factories
}  // namespace Coding

using Coding::AssetReferencesHolder;
using Coding::DirectionalLightAdjuster;

class IChallengeViewProvider {
public:
    virtual ~IChallengeViewProvider() = default;
    // None once the board is destroyed.
    virtual Coding::CodingChallengeView* Challenge() const = 0;
};
class IChallengeViewSetter {
public:
    virtual ~IChallengeViewSetter() = default;
    virtual void SetChallenge(Coding::CodingChallengeView* view) = 0;
};

// Holds the view by handle: a destroyed board reads as none.
class ChallengeViewHolder : public IChallengeViewProvider, public IChallengeViewSetter {
    ENGINE_STRUCT(ChallengeViewHolder)
public:
    Coding::CodingChallengeView* Challenge() const override { return view_.get(); }
    void SetChallenge(Coding::CodingChallengeView* view) override { view_ = view; }

private:
    engine::Ref<Coding::CodingChallengeView> view_;
};

namespace Ui::Coding {
class CodingCanvas;
}
class DirectionCommandsHolder;
class IPathProviderSetup;
class LevelsUnlocker;
class CodingCameraController;

// The run cycle of one challenge: prepared for coding, Run turns the program into a path and,
// after the transition, lets the hero walk; a failed run resets the board after a delay, a won
// one hands over to the flow after its own (`OnChallengeFinishing`).
class ChallengeController {
    ENGINE_STRUCT(ChallengeController)
public:
    engine::Event<> OnChallengeFinishing;
    void PrepareChallenge();
    // Nothing without a board.
    void OnExit();
    // The editor's Run: nothing with an empty row.
    void OnStartRunMode();
    // The editor's Reset, or the end of the failure delay.
    void OnReset();

    bool IsResetting() const { return isResetting; }

private:
    void StartTransition(GameMode target);
    void StopSequences();
    void ListenToHero(Coding::CharacterView* hero);
    void OnChallengeFailed();
    void OnPrizeCollected();
    void OnHeroFinished();
    Coding::CodingChallengeView* View() const;
    Ui::Coding::CodingCanvas* Canvas() const;

    std::shared_ptr<IGameSettingsProvider> gameSettings;
    std::shared_ptr<IChallengeViewProvider> challengeViewProvider;
    std::shared_ptr<DirectionCommandsHolder> commandsHolder;
    std::shared_ptr<IPathProviderSetup> pathSetup;
    std::shared_ptr<InGameModeController> modeController;
    std::shared_ptr<MiniGames::IWindowsProvider> windowsProvider;
    engine::Ref<CodingCameraController> cameraController;
    engine::Ref<DirectionalLightAdjuster> lightAdjuster;
    std::shared_ptr<LevelsUnlocker> levelsUnlocker;
    engine::Ref<Audio::AudioManager> audioManager;
    engine::Ref<Ui::Coding::CodingCanvas> canvas;
    engine::TweenPtr transitionSequence;
    engine::TweenPtr delaySequence;
    bool isResetting = false;
    std::vector<engine::Subscription> heroEvents_;
};

namespace Cameras {
class TargetGroupWithoutCharacters : public MiniGames::TargetGroupWithoutCharacters {
    ENGINE_OBJECT(TargetGroupWithoutCharacters, MiniGames::TargetGroupWithoutCharacters)
};
}  // namespace Cameras

// The coding camera: its target group.
class CodingCameraController : public engine::GameBehaviour {
    ENGINE_OBJECT(CodingCameraController, engine::GameBehaviour)
public:
    // The coding camera in coding mode, the running one otherwise; the board's top anchor in
    // the target group in coding mode, its down anchor otherwise.
    void SetMode(GameMode mode);
    void ClearBorders();
    void SetCameras(engine::VirtualCamera* coding, engine::VirtualCamera* running);

private:
    std::shared_ptr<IChallengeViewProvider> challengeViewProvider;
    engine::Ref<Cameras::TargetGroupWithoutCharacters> targetGroup;
    engine::Ref<engine::VirtualCamera> codingModeCamera;
    engine::Ref<engine::VirtualCamera> runningModeCamera;
};

}  // namespace Game::Levels::Activities::VorboCoding

/*
 * Runs the coding game as a chain of windows, where a window's listener or return button starts
 * the next step. The normal path is level selection, hero selection, loading curtain, board, and
 * then a branch on the stored completion info. ActivitiesSwitcher owns the order and the current
 * activity id, while BoardLoader makes the board and reports back through OnSetupCompleted.
 * Initialize must run first, since it makes the subscriptions that start the flow and bring it
 * back after a load or a finished challenge. The old board is left before another is loaded.
 */
#include "activities/coding/flow/activities_switcher.h"

#include "activities/coding/coding/board.h"
#include "activities/coding/coding/challenge.h"
#include "activities/coding/flow/activities.h"
#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/progress.h"
#include "activities/coding/ui/windows.h"
#include "core/util/g_debug.h"
#include "engine/content/field_codec.h"
#include "engine/scene/scene_object.h"
#include "interaction/levels/i_level.h"

namespace Game::Levels::Activities::VorboCoding {

using Core::Util::GDebug::GDebug;
using Ui::LevelCompletedWindow;
using Ui::Coding::CodingCanvas;
using Ui::Selection::CharactersSelectionWindow;
using Ui::Selection::LevelsSelectionWindow;
using Ui::Selection::LoadingWindow;

// Builds a board in a fixed order: view, hero, hand-over to the setter, tile contents, dressing,
// then the event. Only a missing view makes it fail; a missing hero factory, setter, tile
// controller, board or models provider just skips its part.
bool BoardLoader::LoadBoard() {
    Coding::CodingChallengeView* made =
        challengeViewFactory ? challengeViewFactory->Create() : nullptr;
    // Returning before `view` is assigned keeps the previous reference and raises no event, so the
    // caller has to recover.
    if (!made) return false;
    view = made;
    // Without a hero factory, OnCreated is called with null.
    Coding::CharacterView* hero = characterViewFactory ? characterViewFactory->Create() : nullptr;
    made->OnCreated(hero);
    if (challengeViewSetter) challengeViewSetter->SetChallenge(made);
    GDebug::Log("Loading challenge " + made->sceneObject()->name());
    interactiveTilesController = made->GetInteractiveTilesController();
    if (auto* tiles = interactiveTilesController.get()) {
        tiles->SpawnPrize();
        tiles->SpawnSimpleObstacles();
        tiles->SpawnConnectedPortals();
        tiles->SpawnConnectedSwitches();
    }
    if (auto* board = made->GetBoard(); board && modelsProvider)
        Coding::DressBoard(*board, made->BackgroundRoot(), *modelsProvider);
    // Raised before the return, so OnBoardLoadingFinished has already run when LoadBoard gives
    // true to its caller.
    OnSetupCompleted.Invoke();
    return true;
}

void BoardLoader::TryUnloadChallenge() {
    // The whole scene object goes, not just the view component. `view` is not cleared here,
    // because a reference to a destroyed board tests as empty.
    if (view) engine::Object::Destroy(view->sceneObject());
}

Coding::CodingChallengeView* BoardLoader::View() const {
    return view.get();
}

// Hooks the flow to its three event sources; a source that is absent is skipped. The callbacks
// capture `this`, and their subscriptions are kept in members.
void ActivitiesSwitcher::Initialize() {
    if (boardLoader)
        onSetup_ = boardLoader->OnSetupCompleted.Subscribe([this] { OnBoardLoadingFinished(); });
    if (challengeController)
        onFinishing_ =
            challengeController->OnChallengeFinishing.Subscribe([this] { OnChallengeCompleted(); });
    if (coroutineProvider) {
        onStart_ = coroutineProvider->OnStartEvent.Subscribe([this] { OnGameStarted(); });
        onDestroy_ = coroutineProvider->OnDestroyEvent.Subscribe([this] { OnGameExit(); });
    }
    // The scene starts in the selection activity; it is not activated here.
    currentActivityId = kSelectionActivity;
}

void ActivitiesSwitcher::OnGameStarted() {
    if (levelsUnlocker) levelsUnlocker->TryUnlockAll();
    SelectLevel();
}

// The controller exits while the view still exists; the board is destroyed after that. It is
// called on paths that may have no board, such as the first level selection.
void ActivitiesSwitcher::LeaveBoard() {
    if (challengeController) challengeController->OnExit();
    if (boardLoader) boardLoader->TryUnloadChallenge();
}

void ActivitiesSwitcher::ActivateOnce(const char* activityId) {
    // Compares the text, not the pointer, as currentActivityId is a std::string. The first hero
    // selection therefore activates nothing: Initialize already recorded the selection activity.
    if (currentActivityId == activityId) return;
    if (level) level->ActivateActivity(activityId);
    currentActivityId = activityId;
}

// Also the target of the return button and of a failed load. It leaves the activity as it is;
// coming from the board, the selection activity is activated only at hero selection.
void ActivitiesSwitcher::SelectLevel() {
    LeaveBoard();
    auto* window = windowsProvider->CreateWindow<LevelsSelectionWindow>(
        false, [this](LevelsSelectionWindow* w) { w->AddListener([this] { OnLevelSelected(); }); });
    if (window) window->Show();
}

void ActivitiesSwitcher::OnLevelSelected() {
    if (analytics) analytics->LevelStarted();
    ShowCharacterSelection();
}

// Reached from a chosen level, from the level-completed screen, or straight from a won challenge
// that forces it.
void ActivitiesSwitcher::ShowCharacterSelection() {
    LeaveBoard();
    ActivateOnce(kSelectionActivity);
    auto* window = windowsProvider->CreateWindow<CharactersSelectionWindow>(
        false,
        [this](CharactersSelectionWindow* w) { w->AddListener([this] { LoadChallenge(); }); });
    if (!window) return;
    window->Show();
    // Set after Show, and only when the window exists, so a failed creation leaves the earlier
    // return action in place.
    windowsProvider->SetReturnButtonAction([this] { SelectLevel(); });
}

// Only raises the curtain; the board work waits for the window's listener, OnLoadingCurtainIn. It
// serves the first challenge, the next one and a repeat alike, because the numbers in the info
// holder decide what is loaded.
void ActivitiesSwitcher::LoadChallenge() {
    auto* window = windowsProvider->CreateWindow<LoadingWindow>(
        false, [this](LoadingWindow* w) { w->AddListener([this] { OnLoadingCurtainIn(); }); });
    if (!window) return;
    window->Show();
    windowsProvider->SetReturnButtonAction([this] { SelectLevel(); });
}

void ActivitiesSwitcher::OnLoadingCurtainIn() {
    // The coding activity is made current before the old board is removed and the new one built.
    ActivateOnce(kCodingActivity);
    LeaveBoard();
    // A configuration without this challenge has been reported: back to a usable selection.
    if (!boardLoader || !boardLoader->LoadBoard()) SelectLevel();
}

// Runs inside LoadBoard. The editor canvas is created before the curtain is hidden, and the
// challenge is prepared after both.
void ActivitiesSwitcher::OnBoardLoadingFinished() {
    windowsProvider->CreateWindow<CodingCanvas>(true);
    if (auto* curtain = windowsProvider->GetWindow<LoadingWindow>()) curtain->Hide();
    if (challengeController) challengeController->PrepareChallenge();
    windowsProvider->SetReturnButtonAction([this] { SelectLevel(); });
}

// Chooses the next step from the completion info. The forced hero selection is tested first and so
// wins over the level-completed screen: with force and completed both true, that screen is
// skipped. With neither true, or no info at all, another challenge is loaded at the holder's
// current numbers.
void ActivitiesSwitcher::OnChallengeCompleted() {
    if (levelsUnlocker) levelsUnlocker->TryUnlockAll();
    auto info = infoHolder ? infoHolder->GetLevelCompletionInfo() : nullptr;
    if (info && info->ForceCharacterSelectionScreen) {
        ShowCharacterSelection();
        return;
    }
    if (!info || !info->LevelIsCompleted) {
        LoadChallenge();
        return;
    }
    LeaveBoard();
    auto* window = windowsProvider->CreateWindow<LevelCompletedWindow>(
        false, [this](LevelCompletedWindow* w) { w->AddListener([this] { OnLevelSelected(); }); });
    if (!window) return;
    window->Show();
    windowsProvider->SetReturnButtonAction([this] { SelectLevel(); });
}

}  // namespace Game::Levels::Activities::VorboCoding

namespace vc = Game::Levels::Activities::VorboCoding;

// These entries name the members the container fills in. Level and window services come in as
// interfaces, while the coroutine provider is a scene reference.
ENGINE_REGISTER(vc::BoardLoader, void, "Game.Levels.Activities.VorboCoding.BoardLoader",
                t.Inject("challengeViewFactory", &vc::BoardLoader::challengeViewFactory);
                t.Inject("characterViewFactory", &vc::BoardLoader::characterViewFactory);
                t.Inject("challengeViewSetter", &vc::BoardLoader::challengeViewSetter);
                t.Inject("modelsProvider", &vc::BoardLoader::modelsProvider))
ENGINE_REGISTER(vc::ActivitiesSwitcher, void,
                "Game.Levels.Activities.VorboCoding.ActivitiesSwitcher",
                t.Interface<engine::IInitializable>();
                t.Inject("level", &vc::ActivitiesSwitcher::level);
                t.Inject("analytics", &vc::ActivitiesSwitcher::analytics);
                t.Inject("infoHolder", &vc::ActivitiesSwitcher::infoHolder);
                t.Inject("windowsProvider", &vc::ActivitiesSwitcher::windowsProvider);
                t.Inject("coroutineProvider", &vc::ActivitiesSwitcher::coroutineProvider);
                t.Inject("boardLoader", &vc::ActivitiesSwitcher::boardLoader);
                t.Inject("challengeController", &vc::ActivitiesSwitcher::challengeController);
                t.Inject("levelsUnlocker", &vc::ActivitiesSwitcher::levelsUnlocker))

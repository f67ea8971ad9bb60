/*
 * Takes one board through its cycle of coding, running, resetting and finishing. The factories
 * instantiate the board and the hero, the view joins the two, and the controller then prepares the
 * board and reacts to the editor's buttons and the hero's events. Mode changes go through
 * Transition first, and two delayed sequences carry whatever happens later. The camera, light,
 * canvas and view are told directly at each step, mostly behind null checks, so a scene with only
 * some of them still runs. PrepareChallenge has to come after the view has its hero, because it
 * subscribes to that hero.
 */
#include "activities/coding/coding/challenge.h"

#include <fmt/format.h>

#include "activities/coding/audio/audio_manager.h"
#include "activities/coding/character/states.h"
#include "activities/coding/flow/activities.h"
#include "activities/coding/flow/selected_info.h"
#include "activities/coding/progress/configs.h"
#include "activities/coding/progress/progress.h"
#include "activities/coding/ui/windows.h"
#include "core/util/g_debug.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/field_codec.h"
#include "engine/di/di_container.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_shortcuts.h"

namespace Game::Levels::Activities::VorboCoding {

using Core::Util::GDebug::GDebug;

namespace {
// Passed both when the destination's glow is turned on and when it is turned off.
constexpr float kGlowSeconds = 1.0f;
}  // namespace

// The four getters below read only through the selection, so they return null until it is set here
// and again if it is null.
void Coding::AssetReferencesHolder::SetActivities(Activities::Selection* selection,
                                                  Activities::Coding* coding) {
    selectionActivity = selection;
    codingActivity = coding;
}

LevelsOrderConfig* Coding::AssetReferencesHolder::LevelsOrder() const {
    return selectionActivity ? selectionActivity->LevelsOrder() : nullptr;
}
BoardElementsConfig* Coding::AssetReferencesHolder::BoardElements() const {
    return selectionActivity ? selectionActivity->BoardElements() : nullptr;
}
UiWindowsConfig* Coding::AssetReferencesHolder::UiWindows() const {
    return selectionActivity ? selectionActivity->UiWindows() : nullptr;
}
GameSettingsConfig* Coding::AssetReferencesHolder::GameSettings() const {
    return selectionActivity ? selectionActivity->GameSettings() : nullptr;
}

void Coding::DirectionalLightAdjuster::RotateTo(const engine::Vector3& angle, float duration) {
    // Two turns running together would both drive the light's transform, so the earlier one is
    // dropped first. This happens before the light is checked, so no old turn is kept even when
    // there is no light.
    if (rotateTween) rotateTween->Kill();
    rotateTween.reset();
    if (!directionalLight) return;
    // A zero duration sets the angle at once and leaves rotateTween empty.
    if (duration <= 0) {
        directionalLight->transform()->SetEulerAngles(angle);
        return;
    }
    rotateTween = engine::TweenRotate(directionalLight->transform(), angle, duration);
}

void Coding::DirectionalLightAdjuster::SetCodingMode(GameMode mode) {
    // Any mode other than Coding gets the run angle. With the default angles, Coding turns the
    // light to 80 degrees about x and Run to 45, each over one second.
    RotateTo(mode == GameMode::Coding ? codingModeAngle : runModeAngle, 1.0f);
}

void Coding::DirectionalLightAdjuster::SetSelection() {
    // The zero duration also ends a turn still under way, which would otherwise go on moving the
    // light away from this angle.
    RotateTo(characterSelectionAngle, 0);
}

void Coding::DirectionalLightAdjuster::SetLevelCompleted() {
    RotateTo(levelCompletedAngle, 0);
}

void Coding::DirectionalLightAdjuster::OnDestroy() {
    // The turn drives the light's transform, which belongs to another component and can outlive
    // this one.
    if (rotateTween) rotateTween->Kill();
    rotateTween.reset();
}

namespace Coding {

void CodingChallengeView::SetBoard(Board* value, InteractiveTilesController* parts) {
    board = value;
    interactiveTilesController = parts;
}

void CodingChallengeView::OnCreated(CharacterView* hero) {
    // Stored before the null check, so passing null also clears the previous hero.
    characterView = hero;
    if (!hero) return;
    hero->transform()->SetParent(transform());
    // Looked up after the hero has become a child, so the search covers the hero's own hierarchy
    // as well as the board's. Without a timer the waiting states are left as they are.
    if (auto* timer = GetComponentInChildren<PlayerInactionController>())
        for (auto* waiting :
             hero->sceneObject()->GetComponentsInChildren<Character::StateMachine::WaitingState>(
                 true))
            waiting->SetInactionController(timer);
    ResetCharacterPosition();
}

// Null without a board or when the board has no destination, so callers test the result.
Tile* CodingChallengeView::Destination() const {
    return board ? board->DestinationPosition.get() : nullptr;
}

void CodingChallengeView::ResetCharacterPosition() {
    CharacterView* hero = characterView.get();
    if (!hero) return;
    // Only the turn about y is forced, to 180; the other two angles stay. A hero at (10, 45, 0)
    // ends at (10, 180, 0).
    const engine::Vector3 euler = hero->transform()->eulerAngles();
    hero->transform()->SetEulerAngles({euler.x, 180, euler.z});
    // Without a start tile the hero stays where it is, but is still turned and gets its waiting
    // effects back.
    if (Tile* start = board ? board->InitialPosition.get() : nullptr)
        hero->transform()->SetPosition(start->transform()->position());
    hero->SetWaitingEffectsAvailability(true);
    if (Tile* goal = Destination()) goal->SetGlowAvailability(true, kGlowSeconds);
}

void CodingChallengeView::OnLoadingCompleted() {
    // ResetCharacterPosition asks for the same glow but returns early without a hero; this call
    // lights the destination in that case too.
    if (Tile* goal = Destination()) goal->SetGlowAvailability(true, kGlowSeconds);
}

// Turns off the two things ResetCharacterPosition turns on, the waiting effects and the glow. They
// come back when the respawn places the hero on the start again.
void CodingChallengeView::OnRunModeStarted() {
    if (characterView) characterView->SetWaitingEffectsAvailability(false);
    if (Tile* goal = Destination()) goal->SetGlowAvailability(false, kGlowSeconds);
}

void CodingChallengeView::ResetCharacter() {
    if (characterView) characterView->ResetStates();
}

void CodingChallengeView::HideCharacter(std::function<void()> onPlaced) {
    // Only one respawn runs at a time. A second call drops the first along with its callback, so
    // only the latest onPlaced can be called.
    if (respawn_.running()) StopCoroutine(respawn_);
    respawn_ = StartCoroutine(Respawn(std::move(onPlaced)));
}

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference would dangle once the wait begins.
engine::Routine CodingChallengeView::Respawn(std::function<void()> onPlaced) {
    // Reads the hero anew on each call, since it may be destroyed during the wait between hiding
    // and showing. The particles play both times, and only the model's object is switched, not the
    // hero's own.
    auto showHero = [this](bool shown) {
        CharacterView* hero = characterView.get();
        if (!hero) return;
        if (auto* particles = hero->RespawnParticles()) particles->Play();
        if (auto* model = hero->Model()) model->sceneObject()->SetActive(shown);
    };
    if (audioManager) audioManager->OnResetStarted();
    showHero(false);
    co_await engine::WaitForSeconds(gameSettings ? gameSettings->ResetCharacterPositionDuration()
                                                 : 1.0f);
    // Done while the model is still hidden, so the jump back to the start isn't seen.
    ResetCharacterPosition();
    showHero(true);
    if (audioManager) audioManager->OnResetFinished();
    // Called last, when the hero is already placed and visible. The controller relies on this to
    // end its resetting state.
    if (onPlaced) onPlaced();
}

void CodingChallengeView::OnCompleting() {
    if (Tile* goal = Destination()) goal->OnExit();
    if (particlesController) particlesController->Play();
}

// After a won run the destination has already had OnExit from OnCompleting, so its OnExit has to
// bear a second call.
void CodingChallengeView::OnExit() {
    if (Tile* goal = Destination()) goal->OnExit();
    if (respawn_.running()) StopCoroutine(respawn_);
}

void CodingChallengeView::OnDestroy() {
    // The coroutine uses this view's members after its wait, so it must not resume once the view
    // is gone.
    if (respawn_.running()) StopCoroutine(respawn_);
}

namespace Factories {

CodingChallengeView* ChallengeViewFactory::Create() {
    engine::SceneObject* tpl =
        challengePrefabProvider ? challengePrefabProvider->GetNextChallenge() : nullptr;
    // Returns null without logging, since having no next challenge is an expected result here; a
    // template lacking its view component is reported below.
    if (!tpl || !root || !container) return nullptr;
    engine::SceneObject* made = container->InstantiateTemplate(tpl, root->transform());
    // Position and rotation come from the root and the identity, so whatever the template itself
    // holds for them has no effect.
    made->transform()->SetPosition(root->transform()->position());
    made->transform()->SetRotation(engine::Quaternion::identity());
    made->transform()->SetParent(root->transform());
    auto* view = made->GetComponent<CodingChallengeView>();
    if (!view) {
        GDebug::LogError("[ChallengeViewFactory] The challenge " + tpl->name() +
                         " has no challenge view");
        // Removes the instance so that a faulty template leaves no stray board under the root; the
        // function then returns null.
        engine::Object::Destroy(made);
    }
    return view;
}

// The hero is made without a parent; the view's OnCreated later attaches it and puts it on the
// start. Init runs before the hero is handed out.
CharacterView* CharacterViewFactory::Create() {
    engine::SceneObject* tpl = prefabsProvider ? prefabsProvider->GetCharacter() : nullptr;
    if (!tpl || !container) {
        GDebug::LogError("[CharacterViewFactory] No hero template for the current hero");
        return nullptr;
    }
    auto* hero = container->InstantiateTemplateForComponent<CharacterView>(tpl);
    hero->Init();
    return hero;
}

}  // namespace Factories
}  // namespace Coding

// Asked for on each use instead of being stored, because the holder reads a destroyed board as
// null.
Coding::CodingChallengeView* ChallengeController::View() const {
    return challengeViewProvider ? challengeViewProvider->Challenge() : nullptr;
}

// Null until PrepareChallenge has fetched the window, and again once that window is destroyed.
Ui::Coding::CodingCanvas* ChallengeController::Canvas() const {
    return canvas.get();
}

// Drops the pending mode change and the pending delay together. The loop takes the addresses of
// the members so that the members themselves are emptied, not copies.
void ChallengeController::StopSequences() {
    for (auto* seq : {&transitionSequence, &delaySequence}) {
        if (*seq) (*seq)->Kill();
        seq->reset();
    }
}

void ChallengeController::StartTransition(GameMode target) {
    // The mode leaves its old value at once and reaches the target only after the interval. In
    // between, OnChallengeFailed ignores failures because the mode isn't Run.
    if (modeController) modeController->Update(GameMode::Transition);
    // Only the latest target may arrive. With the fallback of 1 second, Run pressed at 0 and Reset
    // at 0.4 give Coding at 1.4, and Run is never entered.
    if (transitionSequence) transitionSequence->Kill();
    // The callback holds its own shared pointer and doesn't capture the controller, so it doesn't
    // depend on the controller still being there.
    auto mode = modeController;
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(gameSettings ? gameSettings->CodingTransitionDuration() : 1.0f);
    seq->AppendCallback([mode, target] {
        if (mode) mode->Update(target);
    });
    transitionSequence = seq;
}

void ChallengeController::PrepareChallenge() {
    canvas = windowsProvider ? windowsProvider->GetWindow<Ui::Coding::CodingCanvas>() : nullptr;
    if (auto* editor = Canvas()) {
        editor->SetRunButtonAction([this] { OnStartRunMode(); });
        editor->SetResetButtonAction([this] { OnReset(); });
    }
    // Set directly, without a transition, so the new board starts in coding mode.
    if (modeController) modeController->Update(GameMode::Coding);
    if (auto* editor = Canvas()) editor->Prepare();
    if (cameraController) {
        // SetMode removes only the current board's anchor, so anchors of an earlier board have to
        // be cleared before the new one is added.
        cameraController->ClearBorders();
        cameraController->SetMode(GameMode::Coding);
    }
    if (lightAdjuster) lightAdjuster->SetCodingMode(GameMode::Coding);
    if (pathSetup) pathSetup->Clear();
    Coding::CodingChallengeView* view = View();
    if (commandsHolder) {
        commandsHolder->Clear();
        // The row of commands takes its size from the board, or 0 without a view.
        commandsHolder->SetSize(view ? view->BoardSize() : 0);
    }
    // Leaving a board in mid-respawn stops the callback that would clear this flag. If it stayed
    // true, OnChallengeFailed would ignore every failure on the new board.
    isResetting = false;
    if (!view) return;
    view->OnLoadingCompleted();
    // The hero must already be attached to the view; with none, no events are heard and a run can
    // neither fail nor finish here.
    ListenToHero(view->Character());
}

void ChallengeController::ListenToHero(Coding::CharacterView* hero) {
    // Drops the earlier subscriptions first, so preparing again doesn't make one hero event call
    // its handler twice.
    heroEvents_.clear();
    if (!hero) return;
    heroEvents_.push_back(hero->OnFailed.Subscribe([this] { OnChallengeFailed(); }));
    heroEvents_.push_back(hero->OnPrizeCollected.Subscribe([this] { OnPrizeCollected(); }));
    heroEvents_.push_back(hero->OnChallengeCompleted.Subscribe([this] { OnHeroFinished(); }));
}

void ChallengeController::OnStartRunMode() {
    // An empty program returns before anything has changed, so mode, camera and editor stay in
    // coding.
    if (!commandsHolder || commandsHolder->IsEmpty()) return;
    // The path is fetched before the transition starts, so it is ready by the time the mode
    // becomes Run.
    if (pathSetup) pathSetup->FetchPath();
    if (auto* editor = Canvas()) editor->OnRun();
    Coding::CodingChallengeView* view = View();
    if (view) view->OnRunModeStarted();
    if (cameraController) cameraController->SetMode(GameMode::Run);
    if (lightAdjuster) lightAdjuster->SetCodingMode(GameMode::Run);
    if (view)
        if (auto* parts = view->GetInteractiveTilesController()) parts->OnRun();
    if (audioManager) audioManager->OnModeTransition();
    StartTransition(GameMode::Run);
}

void ChallengeController::OnChallengeFailed() {
    // Counts only the first failure of a run. Repeats during the delay or the respawn are dropped
    // by the flag, and failures outside Run by the mode.
    if (isResetting || !modeController || modeController->CurrentMode() != GameMode::Run) return;
    Coding::CodingChallengeView* view = View();
    if (audioManager && view && view->Character())
        audioManager->OnCharacterSad(view->Character()->Character());
    isResetting = true;
    if (delaySequence) delaySequence->Kill();
    auto seq = engine::Tween::NewSequence();
    // With the fallback times, OnReset runs 1.75 seconds after the failure and the hero is back 1
    // second later, so isResetting stays true for 2.75 seconds.
    seq->AppendInterval(gameSettings ? gameSettings->ChallengeFailedDelay() : 1.75f);
    seq->AppendCallback([this] { OnReset(); });
    delaySequence = seq;
}

void ChallengeController::OnReset() {
    GDebug::Log("<color=green>On reset</color>");
    // Must come before StartTransition: it also kills the transition, and in the opposite order
    // the mode would stay at Transition. It also cancels a failure delay still waiting, so
    // pressing Reset during it doesn't cause a second reset.
    StopSequences();
    StartTransition(GameMode::Coding);
    if (cameraController) cameraController->SetMode(GameMode::Coding);
    if (lightAdjuster) lightAdjuster->SetCodingMode(GameMode::Coding);
    if (auto* editor = Canvas()) editor->OnReset();
    Coding::CodingChallengeView* view = View();
    if (view) {
        if (auto* parts = view->GetInteractiveTilesController()) parts->OnReset();
        view->ResetCharacter();
        // The handle is copied into the callback and tested there, because the canvas may be
        // destroyed before the respawn ends.
        engine::Ref<Ui::Coding::CodingCanvas> editor = canvas;
        view->HideCharacter([this, editor] {
            if (editor) editor->OnRestartCurrentChallenge();
            isResetting = false;
        });
    }
    if (pathSetup) pathSetup->Clear();
    // The program doesn't survive a reset; until new commands are added, OnStartRunMode returns at
    // once.
    if (commandsHolder) commandsHolder->Clear();
}

// Leaves the mode alone and schedules nothing; the handover waits for the hero's completion event.
// The unlocker is called here already, so leaving the board during the closing delay doesn't skip
// it.
void ChallengeController::OnPrizeCollected() {
    if (auto* editor = Canvas()) editor->OnChallengeCompleted();
    if (levelsUnlocker) levelsUnlocker->UpdateCompletedLevelNumber();
    if (Coding::CodingChallengeView* view = View()) view->OnCompleting();
}

void ChallengeController::OnHeroFinished() {
    // From here the hero can no longer report a failure or a second finish while the closing delay
    // runs.
    heroEvents_.clear();
    // Failure and completion share this one sequence, so at most one of them is pending, and a
    // waiting reset can't fire after the win.
    if (delaySequence) delaySequence->Kill();
    auto seq = engine::Tween::NewSequence();
    seq->AppendInterval(gameSettings ? gameSettings->ChallengeCompletedDelay() : 1.75f);
    seq->AppendCallback([this] {
        // Emptied before the listeners are called, since they may replace the board whose anchors
        // the group holds.
        if (cameraController) cameraController->ClearBorders();
        OnChallengeFinishing.Invoke();
    });
    delaySequence = seq;
}

void ChallengeController::OnExit() {
    if (View()) heroEvents_.clear();
    if (Coding::CodingChallengeView* view = View()) view->OnExit();
    // Runs with or without a view. A delay left alive could still call OnReset or raise
    // OnChallengeFinishing after the board has been left.
    StopSequences();
}

void CodingCameraController::SetCameras(engine::VirtualCamera* coding,
                                        engine::VirtualCamera* running) {
    codingModeCamera = coding;
    runningModeCamera = running;
}

void CodingCameraController::SetMode(GameMode mode) {
    // Every mode other than Coding, Transition included, selects the running camera.
    const bool coding = mode == GameMode::Coding;
    if (codingModeCamera) codingModeCamera->sceneObject()->SetActive(coding);
    if (runningModeCamera) runningModeCamera->sceneObject()->SetActive(!coding);
    auto* view = challengeViewProvider ? challengeViewProvider->Challenge() : nullptr;
    // The cameras have already been switched by now, so a missing group or view affects only the
    // framing.
    if (!targetGroup || !view) return;
    engine::Transform* leaving = coding ? view->CameraDownView() : view->CameraTopView();
    engine::Transform* joining = coding ? view->CameraTopView() : view->CameraDownView();
    // Right after ClearBorders the leaving anchor isn't in the group, so Remove is also called for
    // a transform that isn't a member.
    if (leaving) targetGroup->Remove(leaving);
    if (joining) targetGroup->Add(joining);
}

void CodingCameraController::ClearBorders() {
    if (targetGroup) targetGroup->Clear();
}

}  // namespace Game::Levels::Activities::VorboCoding

namespace vc = Game::Levels::Activities::VorboCoding;

// The registrations tie string keys to members, and the two may differ: "Board" stands for board
// and "CameraTopView" for cameraTopView. A member can be renamed freely as long as its key stays
// the same. Members given through InjectOptional may be absent, which is why the code above tests
// them and falls back to values such as 1 or 1.75 seconds. State made at run time, such as the
// hero, the respawn and the sequences, isn't registered.
ENGINE_REGISTER(vc::Coding::AssetReferencesHolder, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.AssetReferencesHolder",
                t.Field("selectionActivity", &vc::Coding::AssetReferencesHolder::selectionActivity);
                t.Field("codingActivity", &vc::Coding::AssetReferencesHolder::codingActivity))
ENGINE_REGISTER(vc::Coding::DirectionalLightAdjuster, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.DirectionalLightAdjuster",
                t.Field("directionalLight",
                        &vc::Coding::DirectionalLightAdjuster::directionalLight);
                t.Field("characterSelectionAngle",
                        &vc::Coding::DirectionalLightAdjuster::characterSelectionAngle);
                t.Field("codingModeAngle", &vc::Coding::DirectionalLightAdjuster::codingModeAngle);
                t.Field("runModeAngle", &vc::Coding::DirectionalLightAdjuster::runModeAngle);
                t.Field("levelCompletedAngle",
                        &vc::Coding::DirectionalLightAdjuster::levelCompletedAngle))
ENGINE_REGISTER(vc::Coding::CodingChallengeView, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.CodingChallengeView",
                t.Field("Board", &vc::Coding::CodingChallengeView::board);
                t.Field("CameraTopView", &vc::Coding::CodingChallengeView::cameraTopView);
                t.Field("CameraDownView", &vc::Coding::CodingChallengeView::cameraDownView);
                t.Field("Hints", &vc::Coding::CodingChallengeView::hints);
                t.Field("BoardSize", &vc::Coding::CodingChallengeView::boardSize);
                t.Field("MinArrowsAmountForHint",
                        &vc::Coding::CodingChallengeView::minArrowsAmountForHint);
                t.Field("LockedArrows", &vc::Coding::CodingChallengeView::lockedArrows);
                t.Field("InteractiveTilesController",
                        &vc::Coding::CodingChallengeView::interactiveTilesController);
                t.Field("BackgroundRoot", &vc::Coding::CodingChallengeView::backgroundRoot);
                t.Field("particlesController",
                        &vc::Coding::CodingChallengeView::particlesController);
                t.InjectOptional("audioManager", &vc::Coding::CodingChallengeView::audioManager);
                t.InjectOptional("gameSettings", &vc::Coding::CodingChallengeView::gameSettings))
ENGINE_REGISTER(vc::Coding::ChallengeViewRoot, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Coding.ChallengeViewRoot")
ENGINE_REGISTER(vc::Coding::CelebrationParticlesController,
                Game::Levels::MiniGames::CelebrationParticlesController,
                "Game.Levels.Activities.VorboCoding.Coding.CelebrationParticlesController")
ENGINE_REGISTER(vc::Coding::Factories::ChallengeViewFactory, void,
                "Game.Levels.Activities.VorboCoding.Coding.Factories.ChallengeViewFactory",
                t.Inject("challengePrefabProvider",
                         &vc::Coding::Factories::ChallengeViewFactory::challengePrefabProvider);
                t.Inject("root", &vc::Coding::Factories::ChallengeViewFactory::root);
                t.Inject("container", &vc::Coding::Factories::ChallengeViewFactory::container))
ENGINE_REGISTER(vc::Coding::Factories::CharacterViewFactory, void,
                "Game.Levels.Activities.VorboCoding.Coding.Factories.CharacterViewFactory",
                t.Inject("prefabsProvider",
                         &vc::Coding::Factories::CharacterViewFactory::prefabsProvider);
                t.Inject("container", &vc::Coding::Factories::CharacterViewFactory::container))
ENGINE_REGISTER(vc::ChallengeViewHolder, void,
                "Game.Levels.Activities.VorboCoding.ChallengeViewHolder",
                t.Interface<vc::IChallengeViewProvider>();
                t.Interface<vc::IChallengeViewSetter>())
ENGINE_REGISTER(vc::ChallengeController, void,
                "Game.Levels.Activities.VorboCoding.ChallengeController",
                t.InjectOptional("gameSettings", &vc::ChallengeController::gameSettings);
                t.Inject("challengeViewProvider", &vc::ChallengeController::challengeViewProvider);
                t.InjectOptional("commandsHolder", &vc::ChallengeController::commandsHolder);
                t.InjectOptional("pathSetup", &vc::ChallengeController::pathSetup);
                t.InjectOptional("modeController", &vc::ChallengeController::modeController);
                t.InjectOptional("windowsProvider", &vc::ChallengeController::windowsProvider);
                t.InjectOptional("cameraController", &vc::ChallengeController::cameraController);
                t.InjectOptional("lightAdjuster", &vc::ChallengeController::lightAdjuster);
                t.InjectOptional("levelsUnlocker", &vc::ChallengeController::levelsUnlocker);
                t.InjectOptional("audioManager", &vc::ChallengeController::audioManager))
ENGINE_REGISTER(vc::Cameras::TargetGroupWithoutCharacters,
                Game::Levels::MiniGames::TargetGroupWithoutCharacters,
                "Game.Levels.Activities.VorboCoding.Cameras.TargetGroupWithoutCharacters")
ENGINE_REGISTER(vc::CodingCameraController, engine::GameBehaviour,
                "Game.Levels.Activities.VorboCoding.Cameras.CodingCameraController",
                t.InjectOptional("challengeViewProvider",
                                 &vc::CodingCameraController::challengeViewProvider);
                t.Field("targetGroup", &vc::CodingCameraController::targetGroup);
                t.Field("codingModeCamera", &vc::CodingCameraController::codingModeCamera);
                t.Field("runningModeCamera", &vc::CodingCameraController::runningModeCamera))

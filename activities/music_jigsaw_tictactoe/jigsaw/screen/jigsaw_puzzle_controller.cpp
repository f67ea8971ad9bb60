/*
 * Drives one jigsaw board from the picture choice held in the shared JigsawTemporarySettings.
 * Start, a later enable and the next button all lead to LoadPlayArea, which either hands over to a
 * waiting coroutine while the picture loads, or resets the board, copies the choice into
 * puzzleSetting and passes that to the piece manager. The board reports completion through a
 * subscription, which brings up the next button; pressing it stores a new choice and runs the same
 * layout after a short delay. nextClicked blocks further presses until LoadPlayArea gets past its
 * loading check.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/screen/jigsaw_puzzle_controller.h"

#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_temporary_settings.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"
#include "core/extensions/tamblin_utils.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/log/log.h"

namespace Tamblin::Activities::Jigsaw {

namespace {
constexpr int kSmallPuzzle = 6;

void SetActive(engine::SceneObject* object, bool value) {
    if (object) object->SetActive(value);
}
// Switches the whole scene object that carries the component. A Ref to a scene object would also
// deduce to this overload, so callers pass .get() to reach the raw pointer version above.
template <class T>
void SetActive(const engine::Ref<T>& component, bool value) {
    if (component) component->sceneObject()->SetActive(value);
}

void Play(std::string_view key) {
    if (auto* audio = JigsawAudioManager::Instance()) audio->PlayGeneralSFX(key);
}
}  // namespace

// firstTime holds this back until Start has done its own layout, so an enable that comes before
// Start does not build the board twice.
void JigsawPuzzleController::OnEnable() {
    if (!firstTime) LoadPlayArea();
}

void JigsawPuzzleController::Start() {
    LoadPlayArea();
    firstTime = false;
    engine::Ref<JigsawPuzzleController> self(this);
    if (StackPuzzleButton)
        StackPuzzleButton->onClick().AddListener([self] {
            if (self) self->StackPuzzleClicked();
        });
    if (EyeButton)
        EyeButton->onClick().AddListener([self] {
            if (self) self->OnEyeButtonClicked();
        });
    if (NextPuzzleButton)
        NextPuzzleButton->onClick().AddListener([self] {
            if (self) self->NextPuzzleClicked();
        });
    if (auto* board = PuzzleController::Instance())
        completed_ = board->OnPuzzleComplete.Subscribe([self] {
            if (self) self->OnPuzzleComplete();
        });
}

void JigsawPuzzleController::OnDestroy() {
    // The board is reached through Instance and not owned here, so the subscription is dropped
    // explicitly along with the button listeners.
    completed_.Reset();
    for (auto* button : {StackPuzzleButton.get(), EyeButton.get(), NextPuzzleButton.get()})
        if (button) button->onClick().RemoveAllListeners();
    if (auto* settings = JigsawTemporarySettings::TryCurrent()) settings->ReleasePictures();
}

engine::Routine JigsawPuzzleController::WaitForPicture() {
    engine::WaitWhile loading([] { return JigsawTemporarySettings::Current().IsPictureLoading(); });
    co_await loading;
    // Cleared before the call below, because LoadPlayArea starts a wait only while waiting_ is not
    // valid; if another picture is loading by now, it can wait again.
    waiting_ = {};
    LoadPlayArea();
}

void JigsawPuzzleController::LoadPlayArea() {
    auto& settings = JigsawTemporarySettings::Current();
    if (settings.IsPictureLoading()) {
        // The chosen picture is on its way: the board waits for it.
        if (!waiting_.valid()) {
            // The id is read before the routine is moved from. Keeping it in waiting_ means
            // repeated calls during one load share a single wait.
            engine::Routine routine = WaitForPicture();
            waiting_ = routine.id();
            StartCoroutine(std::move(routine));
        }
        return;
    }
    if (settings.PictureFailed()) {
        // Logged by the load, naming the puzzle; the board and the buttons stay as they are, and
        // the next button may be tried again.
        nextClicked = false;
        return;
    }
    nextClicked = false;
    // The old pieces go first, since BuildPieces at the end fills the board again.
    if (auto* board = PuzzleController::Instance()) board->Reset();
    SetActive(BackToJigsawButton.get(), true);
    SetActive(EyeButton, true);
    SetEyeLook(EyeButtonClose.get());
    SetActive(NextPuzzleButton, false);
    SetActive(PuzzlePanel.get(), false);
    // Must come before the image and the cutter below: it sets ImageThumbnail for the first and
    // puzzleSetting for the second.
    HandlePassedSettings();
    if (PuzzleImage) {
        PuzzleImage->SetOverrideSprite(ImageThumbnail.get());
        PuzzleImage->SetPreserveAspect(true);
    }
    SetActive(StackPuzzleButton, settings.difficulty != kSmallPuzzle);
    if (auto* camera = engine::Camera::main()) camera->SetOrthographic(true);
    // By this point the board is already reset and the buttons set, so without a piece manager the
    // screen shows an empty board.
    if (!JigsawPieceManager) {
        engine::Debug::LogError("JigsawPuzzleController: no piece manager to cut the picture",
                                this);
        return;
    }
    JigsawPieceManager->BuildPieces(puzzleSetting, PiecePrefab.get());
}

// With no chosen picture the board falls back to this component's own thumbnail in 4 rows of 3,
// that is 12 pieces, and ImageThumbnail is left empty, so PuzzleImage gets a null override.
void JigsawPuzzleController::HandlePassedSettings() {
    auto& settings = JigsawTemporarySettings::Current();
    if (!settings.ThumbnailInEditor) {
        puzzleSetting.rows = 4;
        puzzleSetting.cols = 3;
        puzzleSetting.ImageThumbnail = ThumbnailInEditor;
        ImageThumbnail = {};
        return;
    }
    puzzleSetting.rows = settings.rows;
    puzzleSetting.cols = settings.cols;
    puzzleSetting.ImageThumbnail = settings.ThumbnailInEditor;
    ImageThumbnail = settings.ThumbnailInEditor;
    settings.UseChosenPictureOnBoard();
}

void JigsawPuzzleController::SetEyeLook(engine::Sprite* look) {
    if (!EyeButton) return;
    // The cast gives null both for a missing graphic and for one that is not an Image; the Image
    // on the button itself is then tried.
    auto* image = dynamic_cast<engine::Image*>(EyeButton->targetGraphic());
    if (!image) image = EyeButton->GetComponent<engine::Image>();
    if (image) image->SetSprite(look);
}

void JigsawPuzzleController::OnEyeButtonClicked() {
    // The panel's own active flag is the toggle state, so it is read before being changed. From
    // hidden, a press shows the panel and sets the reveal sprite; the next press hides it and sets
    // the close sprite. A missing panel counts as hidden.
    const bool wasShown = PuzzlePanel && PuzzlePanel->activeSelf();
    SetActive(PuzzlePanel.get(), !wasShown);
    Play(JigsawAudioManager::EyeButtonClicked);
    SetActive(StackPuzzleButton, wasShown);
    SetEyeLook(wasShown ? EyeButtonClose.get() : EyeButtonReveal.get());
}

void JigsawPuzzleController::StackPuzzleClicked() {
    if (auto* board = PuzzleController::Instance()) board->CreatePuzzleHeap();
    Play(JigsawAudioManager::StackButtonClicked);
}

// Swaps the playing controls for the next button, which LoadPlayArea hides again for the new
// board.
void JigsawPuzzleController::OnPuzzleComplete() {
    SetActive(EyeButton, false);
    SetActive(StackPuzzleButton, false);
    SetActive(BackToJigsawButton.get(), true);
    SetActive(NextPuzzleButton, true);
    if (LeftConfetti) LeftConfetti->Play();
    if (RightConfetti) RightConfetti->Play();
    Play(JigsawAudioManager::PuzzleCompleteKey);
    Play(JigsawAudioManager::ConfettiCheerKey);
}

void JigsawPuzzleController::NextPuzzleClicked() {
    if (nextClicked) return;
    nextClicked = true;
    auto& settings = JigsawTemporarySettings::Current();
    const int current = settings.GetCurrentIndex();
    // Wraps at the end: with 5 puzzles, index 1 leads to 2 and index 4 to 0. A collection of one
    // gives the same puzzle again.
    const int next = current + 1 < settings.GetPuzzleCollectionLength() ? current + 1 : 0;
    engine::AssetReference* entry = settings.GetPuzzleOnIndex(next);
    // Null for a missing entry, an asset not loaded or one of another type; each case gives the
    // button back below, so the press can be repeated.
    auto* puzzle = entry ? dynamic_cast<ContentData*>(entry->Asset()) : nullptr;
    if (!puzzle) {
        engine::Debug::LogError("JigsawPuzzleController: puzzle " + std::to_string(next) +
                                    " of the collection is not loaded",
                                this);
        nextClicked = false;
        return;
    }
    settings.ChoosePuzzle(puzzle);
    engine::Ref<JigsawPuzzleController> self(this);
    // nextClicked stays set through this delay and through any picture wait that follows, so a
    // second press cannot skip a puzzle.
    StartCoroutine(Tamblin::Utils::DoAfter(kNextPuzzleDelay, [self] {
        if (self) self->LoadPlayArea();
    }));
}

// puzzleSetting, ImageThumbnail, firstTime and nextClicked are not registered: they are run-time
// state that starts from the header's defaults.
ENGINE_REGISTER(JigsawPuzzleController, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.JigsawPuzzleController",
                t.Field("PiecePrefab", &JigsawPuzzleController::PiecePrefab);
                t.Field("JigsawPieceManager", &JigsawPuzzleController::JigsawPieceManager);
                t.Field("PuzzlePanel", &JigsawPuzzleController::PuzzlePanel);
                t.Field("PuzzleImage", &JigsawPuzzleController::PuzzleImage);
                t.Field("StackPuzzleButton", &JigsawPuzzleController::StackPuzzleButton);
                t.Field("EyeButton", &JigsawPuzzleController::EyeButton);
                t.Field("NextPuzzleButton", &JigsawPuzzleController::NextPuzzleButton);
                t.Field("BackToJigsawButton", &JigsawPuzzleController::BackToJigsawButton);
                t.Field("ThumbnailInEditor", &JigsawPuzzleController::ThumbnailInEditor);
                t.Field("EyeButtonReveal", &JigsawPuzzleController::EyeButtonReveal);
                t.Field("EyeButtonClose", &JigsawPuzzleController::EyeButtonClose);
                t.Field("LeftConfetti", &JigsawPuzzleController::LeftConfetti);
                t.Field("RightConfetti", &JigsawPuzzleController::RightConfetti);
                t.Field("rows", &JigsawPuzzleController::rows);
                t.Field("cols", &JigsawPuzzleController::cols))

}  // namespace Tamblin::Activities::Jigsaw

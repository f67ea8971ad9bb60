/*
 * Runs the puzzle round after round: it puts up a silhouette with slots and a box of pieces, waits
 * for the fade-in, plays the tutorial or opens the box, and loads the next round once the puzzle
 * is solved. Pieces report drags, taps and drops through events whose subscriptions last for one
 * round, and rounds_ decides when the puzzle is solved. _pieces holds the pieces still to place,
 * and its front is the one hinted at; a placed piece moves to _placedPieces. The timed steps are
 * coroutines, so each looks its objects up again after the wait.
 */
#include "activities/rocket/shapes_puzzle/shapes_puzzle.h"

#include <algorithm>
#include <string>

#include "activities/rocket/shapes_puzzle/shape_controller.h"
#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_config.h"
#include "activities/rocket/shapes_puzzle/slot_controller.h"
#include "core/util/g_debug.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/di/di_container.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/random/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_effects.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "interaction/levels/i_camera_system.h"
#include "levels/contracts/i_character_party_system.h"
#include "levels/contracts/i_signaling_system.h"
#include "levels/heroes/character_component.h"
#include "levels/heroes/voice/character_audio.h"
#include "levels/heroes/voice/sound_config.h"

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

using ::Core::Util::GDebug::GDebug;
using ::Game::Levels::Internal::Systems::Signaling::Interfaces::OnSignalingDelegate;

namespace {

// Trigger names shared by the silhouette's animator and the back button's; both must define them.
constexpr const char* kFadeIn = "FadeIn";
constexpr const char* kFadeOut = "FadeOut";

// Gives null for a missing piece as well as for one without the component, so callers can pass a
// reference that has gone empty.
PieceController* ControllerOf(engine::SceneObject* piece) {
    return piece ? piece->GetComponent<PieceController>() : nullptr;
}

// The visuals child is what the hints are registered on and turn, and where the sprite for a slot
// hint comes from.
engine::Transform* VisualsOf(engine::SceneObject* piece) {
    return piece ? piece->transform()->Find(ShapesPuzzle::kVisuals) : nullptr;
}

// Returns a copy, because callers reorder or destroy the children while they walk the list.
std::vector<engine::Transform*> ChildrenOf(engine::Transform* parent) {
    std::vector<engine::Transform*> children;
    if (!parent) return children;
    for (std::size_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
    return children;
}

void Play(const engine::Ref<Tamblin::Audio::SoundConfig>& sound) {
    if (auto* s = sound.get()) s->PlaySoundAndForget();
}

}  // namespace

// Any of the three may be null: the code checks each before use and goes on without hints, camera
// position or hero voices.
void ShapesPuzzle::SetSystems(std::shared_ptr<ICameraSystem> cameras,
                              std::shared_ptr<ISignalingSystem> signaling,
                              std::shared_ptr<ICharacterPartySystem> party) {
    _cameraSystem = std::move(cameras);
    _signalingSystem = std::move(signaling);
    _characterParty = std::move(party);
}

// Sets what outlasts a single round. OnEnable leaves these flags alone, so switching the view off
// and on again does not bring back a tutorial already played.
void ShapesPuzzle::Awake() {
    rounds_.Reset(data.get());
    _hasToPlayTutorial = true;
    _isFirstPieceAfterTutorial = true;
    _currentlyDragging = false;
    if (auto* button = backButton.get()) button->SetInteractable(false);
}

// Waits left from an earlier showing are stopped first, or one of them could load a second round
// on top of this one. The button's handle is emptied because its coroutine was stopped with the
// rest.
void ShapesPuzzle::OnEnable() {
    StopAllCoroutines();
    _enableBackButton = {};
    StartCoroutine(WaitAndLoadNextRound(RoundStartTime));
}

// The subscribed callbacks capture this object, so they must not outlive it.
void ShapesPuzzle::OnDestroy() {
    pieceSubscriptions_.clear();
}

// Serves both the first round and the change after a solved one, which is why the confetti is
// switched off here.
engine::Routine ShapesPuzzle::WaitAndLoadNextRound(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (auto* confetti = confettiParticles.get()) confetti->SetActive(false);
    try {
        LoadRound();
    } catch (const ShapesPuzzleActivityData::NoPuzzles& e) {
        GDebug::LogError(e.what(), this);
        // Nothing to play: the way out stays open.
        ShowBackButton();
    }
}

// The order matters. The old round goes first, then InitializeVariables begins the new one in
// rounds_, which both instantiate steps read. The pause needs the finished _pieces list. While the
// tutorial is still due the back button stays hidden; it is shown when the tutorial ends or is
// skipped.
void ShapesPuzzle::LoadRound() {
    RemovePuzzle();
    RemovePieces();
    InitializeVariables();
    InstantiatePuzzle();
    InstantiatePieces();
    PauseUserInteraction();
    if (!_hasToPlayTutorial) ShowBackButton();
    StartCoroutine(WaitAndStartGame());
}

void ShapesPuzzle::RemovePuzzle() {
    for (auto* child : ChildrenOf(slotsLocation.get()))
        engine::Object::Destroy(child->sceneObject());
    // Destroyed objects last until the end of the frame, so the references are dropped now to keep
    // slot searches off the old silhouette.
    _puzzle = nullptr;
    _puzzleAnimator = nullptr;
}

// Must name the same visuals child that InitializePiece registered.
void ShapesPuzzle::UnregisterHint(engine::SceneObject* piece) const {
    if (!_signalingSystem) return;
    if (auto* visuals = VisualsOf(piece)) _signalingSystem->UnregisterForSignaling(visuals);
}

void ShapesPuzzle::RemovePieces() {
    // Dropped first, so that a piece on its way out can no longer report a drag or a placement
    // into the new round.
    pieceSubscriptions_.clear();
    // DisableEmptyCells switched off the columns and cells the last round did not need; the new
    // one may need them.
    for (auto* column : ChildrenOf(grid.get())) column->sceneObject()->SetActive(true);
    for (const auto& cell : cells) {
        auto* c = cell.get();
        if (!c) continue;
        for (auto* child : ChildrenOf(c->transform())) {
            UnregisterHint(child->sceneObject());
            engine::Object::Destroy(child->sceneObject());
        }
        c->SetActive(true);
    }
    // A piece out of the box when the view went (dragged, jumping back or gliding) is in no
    // cell: it goes with the round too.
    for (const auto& piece : _pieces) {
        auto* p = piece.get();
        if (!p || p->destroyRequested()) continue;
        UnregisterHint(p);
        engine::Object::Destroy(p);
    }
    _pieces.clear();
    // Placed pieces hang on the layer above the box, not in a cell or under the silhouette, so
    // clearing those does not remove them.
    for (const auto& piece : _placedPieces) {
        auto* p = piece.get();
        if (!p || p->destroyRequested()) continue;
        UnregisterHint(p);
        engine::Object::Destroy(p);
    }
    _placedPieces.clear();
    _signalingPiece = nullptr;
}

void ShapesPuzzle::InitializeVariables() {
    // Closes the way out until ShowBackButton opens it again.
    if (auto* button = backButton.get()) button->SetInteractable(false);
    _isPlayingTutorial = false;
    rounds_.BeginRound();
    _currentlyDragging = false;
}

void ShapesPuzzle::InstantiatePuzzle() {
    PuzzleData* puzzle = rounds_.Puzzle();
    auto* silhouette = puzzle ? puzzle->PuzzleSlots.get() : nullptr;
    // Without a silhouette _puzzle stays null, FindSlotForPiece finds nothing, and a tutorial that
    // is due gets skipped.
    if (!silhouette) {
        GDebug::LogError("[ShapesPuzzle] Puzzle " + (puzzle ? puzzle->name() : std::string()) +
                             " has no silhouette",
                         this);
        return;
    }
    _puzzle = engine::Instantiate(silhouette, slotsLocation.get());
    _puzzle->SetActive(true);
    _puzzleAnimator = _puzzle->GetComponent<engine::Animator>();
    if (auto* animator = _puzzleAnimator.get()) animator->SetTrigger(kFadeIn);
    for (auto* child : ChildrenOf(_puzzle->transform())) {
        if (child->sceneObject()->GetComponent<SlotController>()) continue;
        GDebug::LogError("[ShapesPuzzle] Silhouette " + silhouette->name() + ": " +
                             child->sceneObject()->name() +
                             " has no SlotController; it is left out",
                         this);
        child->sceneObject()->SetActive(false);
    }
}

// Orders the templates by width, then by area, smallest first. Sizes 100x50, 100x30 and 80x90 come
// out as 80x90, 100x30 (area 3000), 100x50 (area 5000). Full ties keep the puzzle's own order.
// Templates without a controller are passed over.
std::vector<PieceController*> ShapesPuzzle::SortPieces() const {
    std::vector<PieceController*> sorted;
    PuzzleData* puzzle = rounds_.Puzzle();
    for (const auto& piece : puzzle->Pieces) {
        if (auto* controller = ControllerOf(piece.get())) sorted.push_back(controller);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](PieceController* a, PieceController* b) {
        if (a->SizeX() != b->SizeX()) return a->SizeX() < b->SizeX();
        return a->Area() < b->Area();
    });
    return sorted;
}

// Fills the box. Templates are sorted by size, packed into cell numbers and instantiated there;
// then the columns and cells are shuffled and the unused ones hidden. Each piece left out is
// reported to rounds_, which counts placements towards the solved puzzle.
void ShapesPuzzle::InstantiatePieces() {
    // The layout groups have to be on to arrange the new pieces; WaitAndDisableGrid turns them off
    // at the end of the frame.
    EnableGrid();
    PuzzleData* puzzle = rounds_.Puzzle();
    for (const auto& piece : puzzle->Pieces) {
        if (ControllerOf(piece.get())) continue;
        GDebug::LogError("[ShapesPuzzle] Puzzle " + puzzle->name() + ": a piece template (" +
                             (piece ? piece->name() : std::string("none")) +
                             ") has no PieceController; it is left out",
                         this);
        rounds_.LeaveOutPiece();
    }
    const std::vector<PieceController*> sorted = SortPieces();
    std::vector<ShapesPuzzleRounds::PieceSize> sizes;
    for (auto* controller : sorted) sizes.push_back({controller->SizeX(), controller->SizeY()});
    // The result runs parallel to sorted: packed[i] is the cell number for sorted[i].
    const std::vector<int> packed = ShapesPuzzleRounds::PackIntoCells(sizes);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int n = packed[i];
        // Cell numbers start at 0, so with 6 cells a piece packed into number 6 has no place. An
        // empty entry in cells is handled the same way.
        engine::SceneObject* cell =
            n < static_cast<int>(cells.size()) ? cells[std::size_t(n)].get() : nullptr;
        if (!cell) {
            GDebug::LogError("[ShapesPuzzle] Puzzle " + puzzle->name() + ": " +
                                 sorted[i]->sceneObject()->name() + " packs into cell " +
                                 std::to_string(n) + " of " + std::to_string(cells.size()) +
                                 "; it is left out",
                             this);
            rounds_.LeaveOutPiece();
            continue;
        }
        engine::SceneObject* piece =
            engine::Instantiate(sorted[i]->sceneObject(), cell->transform());
        auto* controller = ControllerOf(piece);
        // The cell takes the height of the piece just put in; if several share a cell, the last
        // one decides.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform()))
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                            controller->SizeY());
        InitializePiece(controller, piece, cell);
    }
    if (auto* g = grid.get()) {
        // Columns are shuffled first, then the cells inside the two that ended up in front; any
        // further column keeps its cells in order.
        RandomizeChildren(g);
        if (g->childCount() > 0) RandomizeChildren(g->GetChild(0));
        if (g->childCount() > 1) RandomizeChildren(g->GetChild(1));
    }
    DisableEmptyCells();
    StartCoroutine(WaitAndDisableGrid());
}

// Connects a new piece to hints and events, then starts it. It joins _pieces in sorted order,
// which the shuffle does not touch, so tutorial and hints begin with the narrowest piece.
void ShapesPuzzle::InitializePiece(PieceController* controller, engine::SceneObject* piece,
                                   engine::SceneObject* cell) {
    if (_signalingSystem)
        if (auto* visuals = VisualsOf(piece))
            _signalingSystem->RegisterForCustomSignaling(
                visuals, OnSignalingDelegate(this, &ShapesPuzzle::HandleSignaling), kHintPeriod,
                false, 0);
    // The snap distance is a factor on the contact box: a 100x80 box with 0.5 becomes 50x40, so
    // the piece must come closer to a slot before it counts. A factor of 0 leaves a box without
    // area.
    if (auto* box = piece->GetComponent<engine::BoxCollider2D>())
        box->SetSize(box->size() * controller->SnapDistance());
    pieceSubscriptions_.push_back(controller->OnCorrectPiecePlaced.Subscribe(
        [this](engine::SceneObject* p) { OnCorrectPiecePlaced(p); }));
    pieceSubscriptions_.push_back(controller->OnWrongPiecePlaced.Subscribe(
        [this](engine::SceneObject* p) { OnWrongPiecePlaced(p); }));
    pieceSubscriptions_.push_back(
        controller->OnPieceDragStarted.Subscribe([this] { OnPieceDragStarted(); }));
    pieceSubscriptions_.push_back(
        controller->OnPieceTapped.Subscribe([this] { HandlePieceTapped(); }));
    // Active before its start-up wait begins, whatever the template's own flag.
    piece->SetActive(true);
    cell->SetActive(true);
    controller->Initialize(canvas.get());
    _pieces.emplace_back(piece);
}

// Walks a copy of the list, because each SetSiblingIndex changes the order of the live children.
void ShapesPuzzle::RandomizeChildren(engine::Transform* parent) const {
    const std::vector<engine::Transform*> children = ChildrenOf(parent);
    const int count = static_cast<int>(children.size());
    for (auto* child : children) child->SetSiblingIndex(engine::Random::Range(0, count));
}

// A column stays visible as long as one of its cells holds a piece.
void ShapesPuzzle::DisableEmptyCells() const {
    for (auto* column : ChildrenOf(grid.get())) {
        bool anyFilled = false;
        for (auto* cell : ChildrenOf(column)) {
            // Pieces of the last round are destroyed at the end of the frame: they do not count.
            const auto children = ChildrenOf(cell);
            const bool filled = std::any_of(children.begin(), children.end(), [](auto* child) {
                return !child->sceneObject()->destroyRequested();
            });
            cell->sceneObject()->SetActive(filled);
            anyFilled = anyFilled || filled;
        }
        column->sceneObject()->SetActive(anyFilled);
    }
}

void ShapesPuzzle::EnableGrid() const {
    for (const auto& cell : cells)
        if (auto* c = cell.get())
            if (auto* layout = c->GetComponent<engine::HorizontalLayoutGroup>())
                layout->SetEnabled(true);
}

void ShapesPuzzle::DisableGrid() const {
    for (const auto& cell : cells)
        if (auto* c = cell.get())
            if (auto* layout = c->GetComponent<engine::HorizontalLayoutGroup>())
                layout->SetEnabled(false);
}

// The wait leaves the layout groups this frame to arrange the pieces. Once they are off, a piece
// leaving its cell no longer makes the others move up.
engine::Routine ShapesPuzzle::WaitAndDisableGrid() {
    co_await engine::WaitForEndOfFrame{};
    DisableGrid();
}

void ShapesPuzzle::PauseUserInteraction() {
    for (const auto& piece : _pieces)
        if (auto* controller = ControllerOf(piece.get())) controller->PauseDrag();
}

// The tutorial's piece is skipped because this runs while that piece, just placed and locked, is
// still in _pieces; resuming it would make it draggable out of its slot.
void ShapesPuzzle::ResumeInteractions() {
    for (const auto& piece : _pieces)
        if (piece.get() != _tutorialPiece.get())
            if (auto* controller = ControllerOf(piece.get())) controller->ResumeDrag();
}

// Holds the game back until the fade-in is over. The hint starts here only without a tutorial;
// otherwise it follows the tutorial's placement.
engine::Routine ShapesPuzzle::WaitAndStartGame() {
    co_await engine::WaitForSeconds{FadeAnimationDuration};
    if (_hasToPlayTutorial) {
        PlayTutorial();
    } else {
        ResumeInteractions();
        StartSignaling();
    }
}

// Shows one placement by sending the first piece to its slot while the others are locked. The end
// is not handled here: the piece's arrival raises OnCorrectPiecePlaced, which clears the flags and
// opens the box.
void ShapesPuzzle::PlayTutorial() {
    _isPlayingTutorial = true;
    PauseUserInteraction();
    _tutorialPiece = GetNextPiece();
    auto* piece = ControllerOf(_tutorialPiece.get());
    if (!piece) return;
    if (auto* slot = FindSlotForPiece(piece)) {
        StartCoroutine(WaitAndMovePieceToSlot(piece, slot));
        return;
    }
    // A silhouette without a slot for it would hold the box and the way out shut.
    GDebug::LogError("[ShapesPuzzle] No free slot for the tutorial's " + _tutorialPiece->name() +
                         ": the tutorial is skipped",
                     this);
    // _hasToPlayTutorial stays set, so the next round tries the tutorial again.
    _isPlayingTutorial = false;
    _tutorialPiece = nullptr;
    ResumeInteractions();
    ShowBackButton();
    StartSignaling();
}

// Both arguments are live references, since the round can be taken down during the wait.
engine::Routine ShapesPuzzle::WaitAndMovePieceToSlot(engine::Ref<PieceController> piece,
                                                     engine::Ref<SlotController> slot) {
    co_await engine::WaitForSeconds{TutorialStartMovementTime};
    if (piece && slot) piece->MoveToSlot(slot->sceneObject(), true);
}

// Returns the first slot in the silhouette's child order that accepts this kind of piece, or null
// when there is none or no silhouette.
SlotController* ShapesPuzzle::FindSlotForPiece(PieceController* piece) const {
    if (!piece) return nullptr;
    for (auto* child : ChildrenOf(_puzzle ? _puzzle->transform() : nullptr)) {
        auto* slot = child->sceneObject()->GetComponent<SlotController>();
        if (slot && slot->CanPieceFillSlot(piece->PieceType())) return slot;
    }
    return nullptr;
}

engine::SceneObject* ShapesPuzzle::GetNextPiece() const {
    return _pieces.empty() ? nullptr : _pieces.front().get();
}

// Hints at the front piece only. With _pieces empty it does nothing, so the delayed call after a
// last placement is harmless. The flag passed on is true for the first hint since Awake and false
// from then on.
void ShapesPuzzle::StartSignaling() {
    auto* next = GetNextPiece();
    if (!next) return;
    _signalingPiece = VisualsOf(next);
    if (_signalingSystem && _signalingPiece)
        _signalingSystem->ResumeSignaling(_signalingPiece.get(), false, _isFirstPieceAfterTutorial);
    _isFirstPieceAfterTutorial = false;
}

engine::Routine ShapesPuzzle::WaitAndStartSignaling() {
    co_await engine::WaitForSeconds{kSignalAfterPlacement};
    StartSignaling();
}

// Called by the signaling system with the visuals registered in InitializePiece. A tween still
// running is ended first, so that two never turn the same piece at once.
void ShapesPuzzle::HandleSignaling(engine::Object* target) {
    auto* t = dynamic_cast<engine::Transform*>(target);
    if (!t) return;
    if (auto* config = _shapesPuzzleConfig.get())
        if (auto* sound = config->SignalingSFX.get()) sound->PlaySoundAtTransformAndForget(t);
    engine::Tween::KillTweens(t, true);
    engine::TweenPunchRotation(t, {0, 0, 30}, 0.6f, 10, 1);
}

// Arrives again and again during one drag. _currentlyDragging limits the sound to the first call;
// a right or wrong drop clears it. The layout goes off here too, in case a drag comes before the
// end-of-frame wait has done it.
void ShapesPuzzle::OnPieceDragStarted() {
    DisableGrid();
    if (_signalingSystem && _signalingPiece)
        _signalingSystem->PauseSignaling(_signalingPiece.get());
    if (!_currentlyDragging) {
        if (auto* config = _shapesPuzzleConfig.get()) Play(config->DragPieceSFX);
        _currentlyDragging = true;
    }
}

// A tap shows the child is busy, so the wait for the next hint starts over.
void ShapesPuzzle::HandlePieceTapped() {
    if (_signalingPiece && _signalingSystem) _signalingSystem->ResetSignalingTimer();
    if (auto* config = _shapesPuzzleConfig.get()) Play(config->TapPieceSFX);
}

void ShapesPuzzle::OnCorrectPiecePlaced(engine::SceneObject* piece) {
    _currentlyDragging = false;
    const bool solved = rounds_.CountCorrectPlacement();
    auto* config = _shapesPuzzleConfig.get();
    if (config) Play(config->PlacedCorrectlySFX);
    // The way out closes at once, so the child cannot leave in the middle of the celebration. Two
    // waits then run side by side: the fade-out and the loading of the next round.
    if (solved) {
        HideBackButton();
        if (auto* confetti = confettiParticles.get()) confetti->SetActive(true);
        if (config) Play(config->ConfettiSFX);
        auto* camera = _cameraSystem ? _cameraSystem->MainCamera() : nullptr;
        if (_characterParty)
            for (auto* hero : _characterParty->Characters())
                if (auto* audio = hero ? hero->Audio() : nullptr)
                    if (auto* line = audio->CelebrateMedium())
                        line->PlaySoundAtTransformAndForget(camera ? camera->transform() : nullptr);
        StartCoroutine(WaitAndFadePuzzle());
        StartCoroutine(WaitAndLoadNextRound(RoundCelebrationDuration));
    }
    // Only the tutorial's own piece can arrive while this flag is set, as the others are locked.
    // Clearing _hasToPlayTutorial makes later rounds open straight away.
    if (_isPlayingTutorial) {
        _isPlayingTutorial = false;
        _hasToPlayTutorial = false;
        ResumeInteractions();
        ShowBackButton();
    }
    // Moving the piece to the other list brings the next one to the front for the coming hint, and
    // lets WaitAndFadePuzzle, which reads _placedPieces after its delay, include this last piece.
    std::erase_if(_pieces, [piece](const auto& p) { return p.get() == piece; });
    _placedPieces.emplace_back(piece);
    StartCoroutine(WaitAndStartSignaling());
}

// kFadePuzzleDelay has to stay below RoundCelebrationDuration: after the next round has loaded,
// _puzzleAnimator would be the new silhouette's and _placedPieces would be empty.
engine::Routine ShapesPuzzle::WaitAndFadePuzzle() {
    co_await engine::WaitForSeconds{kFadePuzzleDelay};
    if (auto* animator = _puzzleAnimator.get()) animator->SetTrigger(kFadeOut);
    for (const auto& piece : _placedPieces)
        if (auto* controller = ControllerOf(piece.get())) controller->DisablePiece();
}

// The first wrong drop of a piece only brings the hint back, which the drag had paused. From its
// second one on, a slot that fits also takes on the piece's picture and blinks.
void ShapesPuzzle::OnWrongPiecePlaced(engine::SceneObject* piece) {
    _currentlyDragging = false;
    rounds_.CountError();
    if (auto* config = _shapesPuzzleConfig.get()) Play(config->PlacedIncorrectlySFX);
    auto* controller = ControllerOf(piece);
    if (controller && controller->HasToSignal()) {
        auto* slot = FindSlotForPiece(controller);
        if (!slot) return;
        auto* slotImage = slot->sceneObject()->GetComponent<engine::Image>();
        auto* visuals = VisualsOf(piece);
        auto* pieceImage =
            visuals ? visuals->sceneObject()->GetComponent<engine::Image>() : nullptr;
        if (slotImage && pieceImage) slotImage->SetSprite(pieceImage->sprite());
        SignalSlot(slot);
    }
    StartSignaling();
}

// A slot without an animator gets the picture but no blink.
void ShapesPuzzle::SignalSlot(SlotController* slot) const {
    if (auto* animator = slot->sceneObject()->GetComponent<engine::Animator>())
        animator->SetTrigger(kFastBlink);
}

// Clears both triggers, so that a fade still pending does not compete with the one set next.
void ShapesPuzzle::ResetTriggers() const {
    if (auto* animator = backButtonAnimator.get()) {
        animator->ResetTrigger(kFadeIn);
        animator->ResetTrigger(kFadeOut);
    }
}

// The button fades in first and takes taps only after the fade. A wait already running is
// replaced, so the delay counts from the latest call.
void ShapesPuzzle::ShowBackButton() {
    ResetTriggers();
    if (auto* animator = backButtonAnimator.get()) animator->SetTrigger(kFadeIn);
    if (_enableBackButton.running()) StopCoroutine(_enableBackButton);
    _enableBackButton = StartCoroutine(WaitAndEnableBackButton());
}

engine::Routine ShapesPuzzle::WaitAndEnableBackButton() {
    co_await engine::WaitForSeconds{FadeAnimationDuration};
    if (auto* button = backButton.get()) button->SetInteractable(true);
}

// The pending wait must be stopped, or it would make the button usable again after it was hidden.
// Taps are refused at once, without waiting for the fade-out.
void ShapesPuzzle::HideBackButton() {
    ResetTriggers();
    if (auto* animator = backButtonAnimator.get()) animator->SetTrigger(kFadeOut);
    if (_enableBackButton.running()) StopCoroutine(_enableBackButton);
    _enableBackButton = {};
    if (auto* button = backButton.get()) button->SetInteractable(false);
}

using B = ShapesPuzzle;
// The three systems are optional injections, which is why their null checks above are needed.
ENGINE_REGISTER(ShapesPuzzle, engine::GameBehaviour,
                "Tamblin.Activities.Rocket.ShapesPuzzle.ShapesPuzzle",
                t.InjectOptional("_cameraSystem", &B::_cameraSystem);
                t.InjectOptional("_signalingSystem", &B::_signalingSystem);
                t.InjectOptional("_characterParty", &B::_characterParty); t.Field("data", &B::data);
                t.Field("grid", &B::grid); t.Field("slotsLocation", &B::slotsLocation);
                t.Field("backButton", &B::backButton);
                t.Field("backButtonAnimator", &B::backButtonAnimator);
                t.Field("confettiParticles", &B::confettiParticles); t.Field("canvas", &B::canvas);
                t.Field("cells", &B::cells);
                t.Field("_shapesPuzzleConfig", &B::_shapesPuzzleConfig))

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle

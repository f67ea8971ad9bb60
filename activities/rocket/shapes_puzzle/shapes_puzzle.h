#pragma once
// The shapes puzzle's board, inside its 2D view. Each showing loads the current round: a puzzle
// of the round's piece count (a new one while any is left), its silhouette of slots, and its
// pieces packed into the box's cells (narrowest first) and shuffled. The first round of the
// board's life opens with a tutorial that glides its first piece into place; then the child
// drags the pieces in, an idle hint wobbles the next piece, a piece dropped wrongly twice makes
// its slot show it, and a solved puzzle fires confetti and the heroes' cheers before the next
// round.
#include <memory>
#include <vector>

#include "activities/rocket/shapes_puzzle/shapes_puzzle_activity_data.h"
#include "activities/rocket/shapes_puzzle/shapes_puzzle_rounds.h"
#include "engine/core/object.h"
#include "engine/events/subscription.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Object;
class SceneObject;
class Transform;
}  // namespace engine
namespace Game::Levels::Internal::Systems::Cameras::Interfaces {
class ICameraSystem;
}
namespace Game::Levels::Internal::Systems::Signaling::Interfaces {
class ISignalingSystem;
}
namespace Game::Levels::Internal::Systems::Characters::Interfaces {
class ICharacterPartySystem;
}

namespace Tamblin::Activities::Rocket::ShapesPuzzle {

class PieceController;
class ShapesPuzzleActivityConfig;
class SlotController;

class ShapesPuzzle : public engine::GameBehaviour {
    ENGINE_OBJECT(ShapesPuzzle, engine::GameBehaviour)
public:
    using ICameraSystem = ::Game::Levels::Internal::Systems::Cameras::Interfaces::ICameraSystem;
    using ISignalingSystem =
        ::Game::Levels::Internal::Systems::Signaling::Interfaces::ISignalingSystem;
    using ICharacterPartySystem =
        ::Game::Levels::Internal::Systems::Characters::Interfaces::ICharacterPartySystem;

    static constexpr int AmountOfCellsPerColumn = ShapesPuzzleRounds::AmountOfCellsPerColumn;
    static constexpr float MaxSizeX = ShapesPuzzleRounds::MaxSizeX;
    static constexpr float MaxSizeY = ShapesPuzzleRounds::MaxSizeY;
    static constexpr float TutorialStartMovementTime = 1.0f;
    static constexpr float RoundCelebrationDuration = 2.0f;
    static constexpr float RoundStartTime = 0.1f;
    static constexpr float FadeAnimationDuration = 0.5f;
    static constexpr float kHintPeriod = 8;
    static constexpr float kFadePuzzleDelay = 1.5f;
    static constexpr float kSignalAfterPlacement = 1;
    static constexpr const char* kVisuals = "Visuals";
    static constexpr const char* kFastBlink = "FastBlink";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Called by the signalling system with a piece's "Visuals".
    void HandleSignaling(engine::Object* target);

    const ShapesPuzzleRounds& Rounds() const { return rounds_; }
    // Not yet placed, in layout order: the first is the next piece.
    const std::vector<engine::Ref<engine::SceneObject>>& Pieces() const { return _pieces; }
    const std::vector<engine::Ref<engine::SceneObject>>& PlacedPieces() const {
        return _placedPieces;
    }
    engine::SceneObject* Silhouette() const { return _puzzle.get(); }
    bool IsPlayingTutorial() const { return _isPlayingTutorial; }
    bool HasToPlayTutorial() const { return _hasToPlayTutorial; }
    engine::Transform* SignalingPiece() const { return _signalingPiece.get(); }

    void SetSystems(std::shared_ptr<ICameraSystem> cameras,
                    std::shared_ptr<ISignalingSystem> signaling,
                    std::shared_ptr<ICharacterPartySystem> party);

    engine::Ref<ShapesPuzzleActivityData> data;
    engine::Ref<engine::Transform> grid;
    engine::Ref<engine::Transform> slotsLocation;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Animator> backButtonAnimator;
    engine::Ref<engine::SceneObject> confettiParticles;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::SceneObject>> cells;
    engine::Ref<ShapesPuzzleActivityConfig> _shapesPuzzleConfig;

private:
    void LoadRound();
    void RemovePuzzle();
    void RemovePieces();
    void InitializeVariables();
    void InstantiatePuzzle();
    void InstantiatePieces();
    std::vector<PieceController*> SortPieces() const;
    void InitializePiece(PieceController* controller, engine::SceneObject* piece,
                         engine::SceneObject* cell);
    void RandomizeChildren(engine::Transform* parent) const;
    void DisableEmptyCells() const;
    void EnableGrid() const;
    void DisableGrid() const;
    void PauseUserInteraction();
    void ResumeInteractions();
    void PlayTutorial();
    SlotController* FindSlotForPiece(PieceController* piece) const;
    engine::SceneObject* GetNextPiece() const;
    void StartSignaling();
    void SignalSlot(SlotController* slot) const;
    void ShowBackButton();
    void HideBackButton();
    void ResetTriggers() const;
    void UnregisterHint(engine::SceneObject* piece) const;

    void OnPieceDragStarted();
    void HandlePieceTapped();
    void OnCorrectPiecePlaced(engine::SceneObject* piece);
    void OnWrongPiecePlaced(engine::SceneObject* piece);

    engine::Routine WaitAndLoadNextRound(float seconds);
    engine::Routine WaitAndStartGame();
    engine::Routine WaitAndMovePieceToSlot(engine::Ref<PieceController> piece,
                                           engine::Ref<SlotController> slot);
    engine::Routine WaitAndDisableGrid();
    engine::Routine WaitAndEnableBackButton();
    engine::Routine WaitAndFadePuzzle();
    engine::Routine WaitAndStartSignaling();

    std::shared_ptr<ICameraSystem> _cameraSystem;
    std::shared_ptr<ISignalingSystem> _signalingSystem;
    std::shared_ptr<ICharacterPartySystem> _characterParty;

    ShapesPuzzleRounds rounds_;
    bool _isPlayingTutorial = false;
    bool _hasToPlayTutorial = true;
    bool _isFirstPieceAfterTutorial = true;
    bool _currentlyDragging = false;
    std::vector<engine::Ref<engine::SceneObject>> _pieces;
    std::vector<engine::Ref<engine::SceneObject>> _placedPieces;
    engine::Ref<engine::SceneObject> _tutorialPiece;
    engine::Ref<engine::SceneObject> _puzzle;
    engine::Ref<engine::Animator> _puzzleAnimator;
    engine::Ref<engine::Transform> _signalingPiece;
    engine::Coroutine _enableBackButton;
    std::vector<engine::Subscription> pieceSubscriptions_;
};

}  // namespace Tamblin::Activities::Rocket::ShapesPuzzle

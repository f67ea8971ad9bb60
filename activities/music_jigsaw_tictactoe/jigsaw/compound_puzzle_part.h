#pragma once
// A group of joined board pieces with one 2D body, which the child drags. A press freezes every
// compound of the board (kinematic, still, not repelling), lifts this one to the top and
// straightens it; the drag follows the finger; the release joins it to every compound it now
// fits (absorbing them, jumping into alignment), keeps its pivot on screen, lets the lighter
// loose compounds drift off its repelling pieces and sounds a right or wrong placement. A
// compound of k pieces weighs 2^(k - 1). Its input is off during its fly-in and once complete.
#include <climits>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_part.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Rigidbody2D;
}

namespace Tamblin::Activities::Jigsaw {

class CompoundPuzzlePiece : public engine::GameBehaviour,
                            public engine::IPointerDownHandler,
                            public engine::IDragHandler,
                            public engine::IPointerUpHandler {
    ENGINE_OBJECT(CompoundPuzzlePiece, engine::GameBehaviour)
public:
    static constexpr float kLiftSeconds = 0.2f;

    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Drawing order: stored clamped to the board's pieces, shown as depth -zOrder / (n - 1).
    int ZOrder() const { return zOrder; }
    void SetZOrder(int value);
    void SetAsLast();

    void SetInputActive(bool active) { inputActive = active; }
    bool InputActive() const { return inputActive; }
    bool IsAnimationFinished() const { return isAnimationFinished_; }
    void SetIsAnimationFinished(bool value) { isAnimationFinished_ = value; }
    void SetRepellingActive(bool active);

    void SnapTestCompounds();
    bool SnapTestPuzzlePieces(CompoundPuzzlePiece* other) const;
    // This compound absorbs the other.
    void ConnectWith(CompoundPuzzlePiece* other);
    void CheckOutOfBounds();
    void SetLighterCompoundsDynamic();
    bool IsOnTopOfHeavierCompound() const;
    bool IsOnTopOfOtherCompound(const CompoundPuzzlePiece* other) const;
    // Starts the tilt to the angle (degrees about the view axis); a newer one supersedes it.
    void RotateAnimation(float targetAngle, float duration);
    void ResetRotation();
    void RecalculateMass();

    void RemoveAllShadows();
    engine::Routine NeighbourTestForShadowDisplay();

    // The pieces of the compound, entry 0 at its pivot.
    std::vector<PuzzlePiece*> Pieces() const;
    engine::Rigidbody2D* Body() const { return RgdBody2D.get(); }

    int zOrder = INT_MAX;
    engine::Ref<engine::Rigidbody2D> RgdBody2D;
    bool stackedOnHeap = false;
    std::vector<engine::Ref<PuzzlePiece>> puzzlePieces;
    engine::Vector2 dragOffset;
    bool connectionMade = false;
    bool inputActive = true;
    bool puzzleSelected = false;
    int rotateAnimID = 0;

private:
    engine::Routine Tilt(float targetAngle, float duration, int id);
    engine::Vector2 FingerPoint(const engine::PointerEventData& eventData) const;
    float Mass() const;

    bool isAnimationFinished_ = false;
};

}  // namespace Tamblin::Activities::Jigsaw

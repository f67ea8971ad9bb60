/*
 * Carries a group of joined pieces through press, drag and release. The press freezes the board's
 * bodies and notes the finger's offset, the drag applies that offset, and the release looks for
 * fits, merges and then wakes lighter groups. ConnectWith moves the other group's pieces under
 * this transform and searches again, so one release can chain several merges. The compounds share
 * the board's list and its depth order, which merging and lifting must keep consistent. Piece
 * count decides both the mass and whether the puzzle is complete.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/compound_puzzle_part.h"

#include <algorithm>
#include <cmath>

#include "activities/music_jigsaw_tictactoe/jigsaw/jigsaw_audio_manager.h"
#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Tamblin::Activities::Jigsaw {

namespace {

void Play(std::string_view key) {
    if (auto* audio = JigsawAudioManager::Instance()) audio->PlayGeneralSFX(key);
}

// The dot product is the cosine of half the angle, so this accepts turns below about 0.16 degrees.
// A quaternion of opposite sign fails the test, which only costs a needless reset.
bool IsIdentity(const engine::Quaternion& q) {
    return engine::Quaternion::Dot(q, engine::Quaternion::identity()) > 0.999999f;
}

}  // namespace

// Returns a fresh list without the pieces that are gone, so a caller can change `puzzlePieces`
// while looping over it.
std::vector<PuzzlePiece*> CompoundPuzzlePiece::Pieces() const {
    std::vector<PuzzlePiece*> out;
    for (const auto& p : puzzlePieces)
        if (p) out.push_back(p.get());
    return out;
}

void CompoundPuzzlePiece::OnDestroy() {
    engine::Tween::KillTweens(transform());
}

// A compound without a body counts as 1, the weight of a single piece.
float CompoundPuzzlePiece::Mass() const {
    return RgdBody2D ? RgdBody2D->mass() : 1.0f;
}

// Without a main camera the screen position is returned unconverted.
engine::Vector2 CompoundPuzzlePiece::FingerPoint(const engine::PointerEventData& eventData) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return eventData.position;
    const engine::Vector3 world =
        camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    return {world.x, world.y};
}

void CompoundPuzzlePiece::OnPointerDown(engine::PointerEventData& eventData) {
    if (!inputActive) return;
    Play(JigsawAudioManager::PickupAudioKey);
    // A compound still marked as on the heap is refused by the snap test, so the mark must go
    // before the release.
    stackedOnHeap = false;
    puzzleSelected = true;
    for (PuzzlePiece* piece : Pieces()) piece->SetShadowOnPointerDownValues();
    // The loop covers this compound too. The release makes only others dynamic, so the dragged one
    // stays kinematic and keeps its place.
    if (PuzzleController* board = PuzzleController::Instance())
        for (CompoundPuzzlePiece* compound : board->Compounds()) {
            if (auto* body = compound->Body()) {
                body->SetBodyType(engine::RigidbodyType2D::Kinematic);
                body->SetVelocity({0, 0});
            }
            compound->SetRepellingActive(false);
        }
    SetAsLast();
    const engine::Vector3 position = transform()->position();
    const engine::Vector2 finger = FingerPoint(eventData);
    // Keeps the grabbed spot under the finger: a pivot at (3, 2) and a finger at (2.5, 2.25) give
    // (0.5, -0.25), so a finger at (4, 3) puts the pivot at (4.5, 2.75).
    dragOffset = {position.x - finger.x, position.y - finger.y};
    // Cleared at each press, so the release judges this drag alone.
    connectionMade = false;
    RotateAnimation(0, kLiftSeconds);
}

void CompoundPuzzlePiece::OnDrag(engine::PointerEventData& eventData) {
    if (!inputActive || !puzzleSelected) return;
    const engine::Vector2 finger = FingerPoint(eventData);
    // Depth holds the drawing order, so a drag must leave it alone.
    const float z = transform()->position().z;
    transform()->SetPosition({finger.x + dragOffset.x, finger.y + dragOffset.y, z});
}

void CompoundPuzzlePiece::OnPointerUp(engine::PointerEventData&) {
    if (!inputActive) return;
    puzzleSelected = false;
    for (PuzzlePiece* piece : Pieces()) piece->SetShadowDefaultValues();
    // Snapping goes first because a merge moves the compound and raises its mass: the bounds check
    // needs the final position, and the choice of lighter compounds needs the final mass.
    SnapTestCompounds();
    CheckOutOfBounds();
    SetLighterCompoundsDynamic();
    SetRepellingActive(true);
    if (!connectionMade) {
        Play(JigsawAudioManager::PlacementWrongKey);
        return;
    }
    Play(JigsawAudioManager::PlacementAudioKey);
    PuzzleController* board = PuzzleController::Instance();
    // All pieces in one compound means the puzzle is done; the placement sound plays in that case
    // too.
    if (board && static_cast<int>(Pieces().size()) == board->PuzzleCount()) {
        RemoveAllShadows();
        board->PuzzleComplete();
    }
}

void CompoundPuzzlePiece::SetZOrder(int value) {
    PuzzleController* board = PuzzleController::Instance();
    const int n = board ? board->PuzzleCount() : 1;
    // The inner max keeps the upper bound from falling below 0, which clamp does not allow.
    zOrder = std::clamp(value, 0, std::max(n - 1, 0));
    const engine::Vector3 p = transform()->position();
    // With 4 pieces the orders 0 to 3 give depths 0, -1/3, -2/3 and -1. Fewer than 2 would divide
    // by zero, so the depth is then fixed at -1.
    const float depth = n < 2 ? -1.0f : -static_cast<float>(zOrder) / static_cast<float>(n - 1);
    transform()->SetPosition({p.x, p.y, depth});
}

// Asks for one past the top and lets the clamp settle it, then closes the gap left behind. With
// orders 0 to 3 and this one at 1, it goes to 3, the old 2 and 3 become 1 and 2, and 0 stays.
void CompoundPuzzlePiece::SetAsLast() {
    const int old = zOrder;
    PuzzleController* board = PuzzleController::Instance();
    SetZOrder(board ? board->PuzzleCount() : 0);
    if (!board) return;
    for (CompoundPuzzlePiece* other : board->Compounds())
        if (other != this && other->zOrder > old) other->SetZOrder(other->zOrder - 1);
}

void CompoundPuzzlePiece::SetRepellingActive(bool active) {
    for (PuzzlePiece* piece : Pieces()) piece->SetRepellingActive(active);
}

void CompoundPuzzlePiece::SnapTestCompounds() {
    PuzzleController* board = PuzzleController::Instance();
    if (!board) return;
    for (CompoundPuzzlePiece* other : board->Compounds())
        if (SnapTestPuzzlePieces(other)) {
            connectionMade = true;
            ConnectWith(other);
            // ConnectWith has removed `other` from the board's list and run its own search, so
            // this loop must not go on. Each merge leaves one compound fewer, which ends the
            // recursion.
            return;
        }
}

// One fitting pair of pieces is enough; compounds on the heap never join.
bool CompoundPuzzlePiece::SnapTestPuzzlePieces(CompoundPuzzlePiece* other) const {
    if (!other || other == this || stackedOnHeap || other->stackedOnHeap) return false;
    for (PuzzlePiece* p : Pieces())
        for (PuzzlePiece* q : other->Pieces())
            if (p->SnapTest(q)) return true;
    return false;
}

void CompoundPuzzlePiece::ConnectWith(CompoundPuzzlePiece* other) {
    // Both groups must be straight before the local positions are read, or the offsets below would
    // include the tilt.
    if (!IsIdentity(transform()->rotation()))
        transform()->SetRotation(engine::Quaternion::identity());
    other->ResetRotation();
    other->SetZOrder(zOrder);

    const float a = PuzzleController::PuzzlePieceAspectRatio();
    const PuzzlePiece* pivot = puzzlePieces.empty() ? nullptr : puzzlePieces.front().get();
    // Grid positions are measured from the first piece, which sits at the compound's pivot.
    const int r0 = pivot ? pivot->RowIndex : 0, c0 = pivot ? pivot->ColumnIndex : 0;
    engine::Vector3 shift;
    for (PuzzlePiece* q : other->Pieces()) {
        // The world position is kept, so the local position read next is where the piece was
        // dropped relative to this compound.
        q->transform()->SetParent(transform(), true);
        const engine::Vector3 noted = q->transform()->localPosition();
        puzzlePieces.emplace_back(q);
        // A cell is `a` wide and 1 high, with rows counted downward: from a pivot at row 1, column
        // 1, the piece at row 2, column 2 goes to (a, -1). The depth stays as noted.
        const engine::Vector3 aligned(a * static_cast<float>(q->ColumnIndex - c0),
                                      static_cast<float>(r0 - q->RowIndex), noted.z);
        q->transform()->SetLocalPosition(aligned);
        // The last piece's correction stands for the whole group, whose pieces are already aligned
        // with one another.
        shift = aligned - noted;
    }
    // The pieces now hang under this transform, so the emptied object can go without them. It
    // leaves the board's list before the search below, which would otherwise meet it again.
    other->puzzlePieces.clear();
    if (PuzzleController* board = PuzzleController::Instance()) board->RemoveCompound(other);
    engine::Object::Destroy(other->sceneObject());

    const engine::Vector3 p = transform()->position();
    // Moves the root against the correction, so the absorbed pieces stay put and this compound
    // jumps to them. At unit scale, a piece noted at 1.1 and aligned to 1 gives a shift of -0.1,
    // so the root moves by +0.1 and the piece is back at 1.1.
    transform()->SetPosition({p.x - shift.x, p.y - shift.y, p.z});
    RecalculateMass();
    // The moved and larger group may now fit a further compound.
    SnapTestCompounds();
    StartCoroutine(NeighbourTestForShadowDisplay());
}

// Holds the pivot, not the outer pieces, within a box around the world origin. With size 5 and
// aspect 1.6 the limits are 8 and 5, so (9, -6) becomes (8, -5).
void CompoundPuzzlePiece::CheckOutOfBounds() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float s = camera->orthographicSize(), w = s * camera->aspect();
    const engine::Vector3 p = transform()->position();
    const float x = std::clamp(p.x, -w, w), y = std::clamp(p.y, -s, s);
    if (x != p.x || y != p.y) transform()->SetPosition({x, y, p.z});
}

// Equal mass counts as lighter here. Compounds on the heap or lying over a heavier one are left as
// they are.
void CompoundPuzzlePiece::SetLighterCompoundsDynamic() {
    PuzzleController* board = PuzzleController::Instance();
    if (!board) return;
    const float mass = Mass();
    for (CompoundPuzzlePiece* other : board->Compounds())
        if (other != this && other->Mass() <= mass && !other->stackedOnHeap &&
            !other->IsOnTopOfHeavierCompound())
            if (auto* body = other->Body()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

bool CompoundPuzzlePiece::IsOnTopOfHeavierCompound() const {
    PuzzleController* board = PuzzleController::Instance();
    if (!board) return false;
    // Mass and order are compared first, so the piece by piece test runs only for heavier
    // compounds drawn beneath this one.
    for (CompoundPuzzlePiece* k : board->Compounds())
        if (k != this && k->Mass() > Mass() && k->zOrder < zOrder && IsOnTopOfOtherCompound(k))
            return true;
    return false;
}

bool CompoundPuzzlePiece::IsOnTopOfOtherCompound(const CompoundPuzzlePiece* other) const {
    for (PuzzlePiece* p : Pieces())
        for (PuzzlePiece* q : other->Pieces())
            if (p->IsOnTopOfOtherPiece(q)) return true;
    return false;
}

void CompoundPuzzlePiece::RotateAnimation(float targetAngle, float duration) {
    // The raised id makes a tilt still running stop at its next check.
    StartCoroutine(Tilt(targetAngle, duration, ++rotateAnimID));
}

engine::Routine CompoundPuzzlePiece::Tilt(float targetAngle, float duration, int id) {
    const engine::Quaternion start = transform()->rotation();
    const engine::Quaternion target =
        engine::Quaternion::AngleAxis(targetAngle, engine::Vector3::forward());
    float t = 0;
    // Time stays below the duration, so the unclamped blend cannot overshoot; a duration of 0
    // skips the loop and sets the target at once.
    while (t < duration && id == rotateAnimID) {
        transform()->SetRotation(engine::Quaternion::LerpUnclamped(start, target, t / duration));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    // A superseded tilt must not write its target over the newer one's rotation.
    if (id == rotateAnimID) transform()->SetRotation(target);
}

void CompoundPuzzlePiece::ResetRotation() {
    // Cancels a running tilt, which would otherwise turn the compound away again in the next
    // frame.
    ++rotateAnimID;
    transform()->SetRotation(engine::Quaternion::identity());
}

void CompoundPuzzlePiece::RecalculateMass() {
    // Three pieces weigh 4, more than a pair and a single together (2 + 1), so a larger group
    // outweighs a smaller one.
    if (RgdBody2D) RgdBody2D->SetMass(std::pow(2.0f, static_cast<float>(Pieces().size()) - 1.0f));
}

void CompoundPuzzlePiece::RemoveAllShadows() {
    for (PuzzlePiece* piece : Pieces()) {
        piece->SetShaderLXComponentToValue(1);
        piece->SetShaderLYComponentToValue(1);
        piece->SetShaderRXComponentToValue(1);
        piece->SetShaderRYComponentToValue(1);
        piece->SetShaderTYComponentToValue(1);
        piece->SetShaderBYComponentToValue(1);
        piece->SetShadowDefaultValues();
    }
}

engine::Routine CompoundPuzzlePiece::NeighbourTestForShadowDisplay() {
    // The list is taken after the wait, so it includes the pieces of merges chained within this
    // frame.
    co_await engine::WaitForEndOfFrame{};
    const std::vector<PuzzlePiece*> pieces = Pieces();
    for (PuzzlePiece* a : pieces)
        for (PuzzlePiece* b : pieces) {
            if (b->PuzzleIndex == a->PuzzleIndex) continue;
            const bool sameRow = a->RowIndex == b->RowIndex;
            const bool sameColumn = a->ColumnIndex == b->ColumnIndex;
            // Columns grow to the right and rows downward, as ConnectWith places them, so here `a`
            // is the right piece of the pair.
            if (sameRow && a->ColumnIndex == b->ColumnIndex + 1) {
                a->SetShaderLXComponentToValue(1), a->SetShaderLYComponentToValue(1),
                    a->SetShaderRXComponentToValue(1);
                b->SetShaderLXComponentToValue(1), b->SetShaderRXComponentToValue(1),
                    b->SetShaderRYComponentToValue(1);
            } else if (sameRow && a->ColumnIndex == b->ColumnIndex - 1) {
                a->SetShaderLXComponentToValue(1), a->SetShaderRXComponentToValue(1),
                    a->SetShaderRYComponentToValue(1);
                b->SetShaderLXComponentToValue(1), b->SetShaderLYComponentToValue(1),
                    b->SetShaderRXComponentToValue(1);
            } else if (sameColumn && a->RowIndex == b->RowIndex + 1) {
                // Here `a` lies directly below `b`.
                a->SetShaderTYComponentToValue(1);
                b->SetShaderBYComponentToValue(1);
            } else if (sameColumn && a->RowIndex == b->RowIndex - 1) {
                a->SetShaderBYComponentToValue(1);
                b->SetShaderTYComponentToValue(1);
            } else {
                continue;
            }
            a->SetShadowDefaultValues();
            b->SetShadowDefaultValues();
            break;
        }
}

}  // namespace Tamblin::Activities::Jigsaw

namespace tj = Tamblin::Activities::Jigsaw;
ENGINE_REGISTER(tj::CompoundPuzzlePiece, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.CompoundPuzzlePiece")

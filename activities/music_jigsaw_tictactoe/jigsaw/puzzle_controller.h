#pragma once
// The jigsaw board: a 2D physics play area in front of the orthographic main camera. It wraps
// each cut piece into a one-piece compound with a 2D body, flies the compounds onto the screen,
// fences the screen with edge colliders once all have arrived, gathers loose pieces onto a heap,
// and, when one compound holds every piece, centres and enlarges the picture and raises
// `OnPuzzleComplete`. The running controller, the snap tolerance and the cell aspect of the last
// board belong to the world (one of each per run).
//
// Geometry: a cell is 1 unit high and PuzzlePieceAspectRatio wide; row 0 is the picture's top.
#include <string>
#include <string_view>
#include <vector>

#include "activities/music_jigsaw_tictactoe/jigsaw/compound_puzzle_part.h"
#include "engine/core/object.h"
#include "engine/events/event.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/random/random.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Collider2D;
class PhysicsMaterial2D;
class SceneObject;
}  // namespace engine

namespace Tamblin::Activities::Jigsaw {

class PuzzleController : public engine::GameBehaviour {
    ENGINE_OBJECT(PuzzleController, engine::GameBehaviour)
public:
    static constexpr std::string_view kCompoundLayer = "TransparentFX";
    static constexpr std::string_view kEdgeLayer = "Jigsaw/Guide";
    static constexpr std::string_view kEdgeObjectName = "EdgeColliders";
    static constexpr float kHeapSeconds = 0.3f;
    static constexpr float kZoomSeconds = 1;

    // The running board controller of the current world, or none.
    static PuzzleController* Instance();
    static engine::Vector2 SnapTolerance();
    static void SetSnapTolerance(const engine::Vector2& value);
    static float PuzzlePieceAspectRatio();
    static void SetPuzzlePieceAspectRatio(float value);

    void Awake() override;
    void OnDestroy() override;

    int PuzzleCount() const { return rows * columns; }
    int Rows() const { return rows; }
    void SetRows(int value) { rows = value; }
    int Columns() const { return columns; }
    void SetColumns(int value) { columns = value; }

    // Why the board-piece template cannot be built on, empty when it can.
    std::string MissingPartOfTemplate() const;

    void AdjustCamera();
    // The cut piece objects in the cutter's order (bottom row first), the picture's size in
    // pixels. Builds the board and starts the fly-in.
    void BuildPuzzles(const std::vector<engine::SceneObject*>& pieces, float pictureWidth,
                      float pictureHeight);
    std::vector<engine::SceneObject*> ReorderVictorsPuzzlePieces(
        const std::vector<engine::SceneObject*>& pieces) const;
    std::vector<engine::Collider2D*> GenerateScreenEdgeCollider();
    void SetScreenEdgeCollidersActive(bool active);
    void IntroAnimation();
    void CreatePuzzleHeap();
    void PuzzleComplete();
    void Reset();

    // Swaps each element with one at a random index of the whole list (not Fisher-Yates).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(0, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    static bool LineCrossesLineSegment(const engine::Vector2& a1, const engine::Vector2& a2,
                                       const engine::Vector2& b1, const engine::Vector2& b2);
    static engine::Vector2 GetCrossingPoint(const engine::Vector2& pointA,
                                            const engine::Vector2& directionA,
                                            const engine::Vector2& pointB,
                                            const engine::Vector2& directionB);

    // The live compounds of the board, in list order.
    std::vector<CompoundPuzzlePiece*> Compounds() const;
    void RemoveCompound(const CompoundPuzzlePiece* compound);
    engine::SceneObject* EdgeColliderObject() const { return edgeColliders_.get(); }

    engine::Ref<engine::SceneObject> puzzlePiecePrefab;
    int rows = 3;
    int columns = 4;
    engine::Ref<engine::PhysicsMaterial2D> screenEdgePhysicsMaterial;
    std::vector<engine::Ref<CompoundPuzzlePiece>> CompoundPuzzlePieces;
    std::vector<engine::Ref<engine::Collider2D>> ScreenEdgeColliders;
    bool IsJigsawComplete = false;
    int animatedInCount = 0;
    engine::Event<> OnPuzzleComplete;

private:
    engine::Routine FlyIn(engine::Ref<CompoundPuzzlePiece> compound, float angle);
    engine::Routine CentringZoom(engine::Ref<CompoundPuzzlePiece> compound);

    engine::Ref<engine::SceneObject> edgeColliders_;
    std::vector<engine::Coroutine> flyIns_;
    engine::Coroutine zoom_;
    int board_ = 0;  // counts boards, so a flight of a cleared board counts for nothing
};

}  // namespace Tamblin::Activities::Jigsaw

/*
 * Builds the jigsaw board from cut pieces and runs its life from the fly-in to the final zoom.
 * BuildPuzzles wraps each piece in a compound with its own physics body, builds a fence of
 * colliders around the screen and starts the fly-ins; the fence goes up when the last piece has
 * landed. Later, CreatePuzzleHeap gathers loose pieces and PuzzleComplete centres the finished
 * picture. The running controller, snap tolerance and piece aspect ratio live in a state kept by
 * the world, which the static accessors read. Reset must come before another board is built.
 */
#include "activities/music_jigsaw_tictactoe/jigsaw/puzzle_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/camera/camera.h"
#include "engine/content/field_codec.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"

namespace Tamblin::Activities::Jigsaw {

namespace {

// The run's board: the running controller and what the last board built set.
struct JigsawBoardState {
    // The defaults below equal what SnapTolerance and PuzzlePieceAspectRatio return when there is
    // no state, so readers see the same values either way.
    explicit JigsawBoardState(engine::World&) {}
    engine::Ref<PuzzleController> instance;
    engine::Vector2 snapTolerance{1, 1};
    float aspectRatio = 1;
};

// For readers and teardown: gives null when there is no world or no state, where State needs a
// current world.
JigsawBoardState* TryState() {
    engine::World* world = engine::World::TryCurrent();
    return world ? world->TryGetSystem<JigsawBoardState>() : nullptr;
}

JigsawBoardState& State() {
    return engine::World::Current().GetSystem<JigsawBoardState>();
}

// The sign tells on which side of p the vector q lies, and zero means they are parallel: (1, 0)
// with (0, 1) gives 1, the reverse -1.
float Cross(const engine::Vector2& p, const engine::Vector2& q) {
    return p.x * q.y - p.y * q.x;
}

// The unit vector from a to b; zero when they are at most 1e-5 apart.
engine::Vector3 UnitTowards(const engine::Vector3& a, const engine::Vector3& b) {
    // The length is tested first because dividing by a length near zero would give huge or
    // undefined components.
    const engine::Vector3 d = b - a;
    const float length = d.magnitude();
    return length <= 1e-5f ? engine::Vector3::zero() : d * (1.0f / length);
}

// A missing layer costs a warning, not the board: layer 0 is used instead of the negative result.
int LayerNamed(std::string_view name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    engine::Debug::LogWarning(fmt::format("Jigsaw board: no layer \"{}\"; using Default", name));
    return 0;
}

}  // namespace

PuzzleController* PuzzleController::Instance() {
    auto* state = TryState();
    return state ? state->instance.get() : nullptr;
}

engine::Vector2 PuzzleController::SnapTolerance() {
    auto* state = TryState();
    return state ? state->snapTolerance : engine::Vector2(1, 1);
}

void PuzzleController::SetSnapTolerance(const engine::Vector2& value) {
    State().snapTolerance = value;
}

float PuzzleController::PuzzlePieceAspectRatio() {
    auto* state = TryState();
    return state ? state->aspectRatio : 1.0f;
}

void PuzzleController::SetPuzzlePieceAspectRatio(float value) {
    State().aspectRatio = value;
}

// The controller that wakes last becomes the instance.
void PuzzleController::Awake() {
    State().instance = this;
}

void PuzzleController::OnDestroy() {
    auto* state = TryState();
    // Cleared only while it still points here, so an old controller destroyed late can't
    // unregister its successor.
    if (state && state->instance.get() == this) state->instance.reset();
}

// Returns a separate list without destroyed compounds, so a caller can loop over it while the
// member list changes.
std::vector<CompoundPuzzlePiece*> PuzzleController::Compounds() const {
    std::vector<CompoundPuzzlePiece*> out;
    for (const auto& c : CompoundPuzzlePieces)
        if (c) out.push_back(c.get());
    return out;
}

// Drops references to destroyed compounds along with the one named. It does not destroy the
// compound itself.
void PuzzleController::RemoveCompound(const CompoundPuzzlePiece* compound) {
    std::erase_if(CompoundPuzzlePieces, [compound](const engine::Ref<CompoundPuzzlePiece>& c) {
        return !c || c.get() == compound;
    });
}

// Reports the first problem found, or an empty string when the template has the parts BuildPuzzles
// relies on.
std::string PuzzleController::MissingPartOfTemplate() const {
    if (!puzzlePiecePrefab) return "Jigsaw board-piece template: none given";
    const std::string& name = puzzlePiecePrefab->name();
    auto* piece = puzzlePiecePrefab->GetComponent<PuzzlePiece>();
    if (!piece) return fmt::format("Jigsaw board-piece template \"{}\" has no PuzzlePiece", name);
    if (!puzzlePiecePrefab->GetComponent<engine::MeshRenderer>())
        return fmt::format("Jigsaw board-piece template \"{}\" has no mesh renderer", name);
    if (!piece->pointEffector2d)
        return fmt::format("Jigsaw board-piece template \"{}\" has no point effector", name);
    return {};
}

// Makes the visible area three times the piece count. With 12 pieces and an aspect of 1, the size
// is 0.5 * sqrt(36) = 3, which shows 6 x 6 = 36 units. Fence and flights read this size when they
// are made, so it has to be set before BuildPuzzles.
void PuzzleController::AdjustCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    camera->SetOrthographicSize(
        0.5f * std::sqrt(static_cast<float>(rows * columns) * 3.0f / camera->aspect()));
}

std::vector<engine::SceneObject*> PuzzleController::ReorderVictorsPuzzlePieces(
    const std::vector<engine::SceneObject*>& pieces) const {
    std::vector<engine::SceneObject*> out;
    out.reserve(pieces.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The cut pieces come with the bottom row first, while the board counts rows from the
            // top. With 3 rows and 2 columns, place (0, 1) takes index 1 + 2 * 2 = 5 and place (2,
            // 0) takes index 0. An index past the end gives null.
            const auto index = static_cast<std::size_t>(c + (rows - 1 - r) * columns);
            out.push_back(index < pieces.size() ? pieces[index] : nullptr);
        }
    return out;
}

void PuzzleController::BuildPuzzles(const std::vector<engine::SceneObject*>& pieces,
                                    float pictureWidth, float pictureHeight) {
    // Everything is checked before the first object is created, so a bad template or a wrong piece
    // count leaves no half-built board.
    std::string missing = MissingPartOfTemplate();
    if (missing.empty() && static_cast<int>(pieces.size()) != PuzzleCount())
        missing =
            fmt::format("Jigsaw board: {} cut pieces for {} places", pieces.size(), PuzzleCount());
    if (!missing.empty()) {
        engine::Debug::LogError(missing + "; no board is built", this);
        return;
    }
    const std::vector<engine::SceneObject*> ordered = ReorderVictorsPuzzlePieces(pieces);
    // A piece is one unit high and this many units wide. A 900 x 1200 picture in 3 rows and 2
    // columns gives 0.75 * 3 / 2 = 1.125, so the snap tolerance becomes half a piece each way:
    // 0.5625 by 0.5.
    const float a =
        pictureWidth / pictureHeight * static_cast<float>(rows) / static_cast<float>(columns);
    SetSnapTolerance({a * 0.5f, 0.5f});
    SetPuzzlePieceAspectRatio(a);

    const int compoundLayer = LayerNamed(kCompoundLayer);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // The holder is what moves and carries the physics body; the board piece sits at its
            // origin and carries the grid place. The stretch by the aspect ratio is put on the
            // board piece, so the holder's own scale stays free for the zoom.
            auto* holder =
                engine::SceneObject::Create(fmt::format("CompoundPuzzlePiece(R: {}, C: {})", r, c));
            holder->SetLayer(compoundLayer);

            engine::SceneObject* boardPiece = engine::Instantiate(puzzlePiecePrefab.get());
            boardPiece->transform()->SetParent(holder->transform(), false);
            boardPiece->transform()->SetLocalPosition(engine::Vector3::zero());
            boardPiece->transform()->SetLocalRotation(engine::Quaternion::identity());
            boardPiece->transform()->SetLocalScale({a, 1, 1});
            auto* piece = boardPiece->GetComponent<PuzzlePiece>();
            piece->RowIndex = r;
            piece->ColumnIndex = c;
            piece->PuzzleIndex = r * columns + c;
            engine::SceneObject* cut = ordered[static_cast<std::size_t>(piece->PuzzleIndex)];
            // A missing cut piece leaves a place without a picture, but its compound is still
            // made, which keeps the count and the indexes right.
            if (cut) {
                piece->rendererReference = cut->GetComponent<engine::Renderer>();
                cut->transform()->SetParent(boardPiece->transform(), false);
                cut->transform()->SetLocalPosition(engine::Vector3::zero());
                cut->transform()->SetLocalRotation(engine::Quaternion::identity());
                cut->transform()->SetLocalScale({3, 3, 3});
            }
            // The cut piece draws the picture, so the template's own mesh is turned off.
            if (auto* own = boardPiece->GetComponent<engine::MeshRenderer>())
                own->SetEnabled(false);

            auto* compound = holder->AddComponent<CompoundPuzzlePiece>();
            compound->puzzlePieces.emplace_back(piece);
            auto* body = holder->AddComponent<engine::Rigidbody2D>();
            // No gravity and no rotation keep a piece upright where it is left, and the drag slows
            // it after a push.
            body->SetGravityScale(0);
            body->SetDrag(10);
            body->SetFreezeRotation(true);
            compound->RgdBody2D = body;
            // The row-by-row index gives each piece its own depth order: row 1, column 2 of 3
            // columns gets 5.
            compound->SetZOrder(r * columns + c);
            CompoundPuzzlePieces.emplace_back(compound);
        }

    ScreenEdgeColliders.clear();
    for (engine::Collider2D* collider : GenerateScreenEdgeCollider())
        ScreenEdgeColliders.emplace_back(collider);
    // The pieces start outside the screen, so the fence has to stay down until they are in; FlyIn
    // raises it.
    SetScreenEdgeCollidersActive(false);
    IntroAnimation();
}

// Works in camera units, with s as half the visible height and w as the full width. The colliders
// are returned for the caller to keep, while their shared holder is remembered here for removal.
std::vector<engine::Collider2D*> PuzzleController::GenerateScreenEdgeCollider() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("Jigsaw board: no main camera to fence the screen", this);
        return {};
    }
    const float s = camera->orthographicSize();
    // The width follows the screen's shape, with the camera's aspect as fallback when the screen
    // height is 0 and can't be divided by.
    const float w = engine::Screen::height() > 0
                        ? 2 * s * static_cast<float>(engine::Screen::width()) /
                              static_cast<float>(engine::Screen::height())
                        : 2 * s * camera->aspect();
    // An earlier fence is removed first, otherwise two would stand at once.
    if (edgeColliders_) engine::Object::Destroy(edgeColliders_.get());
    auto* holder = engine::SceneObject::Create(std::string(kEdgeObjectName));
    // As a child of the camera the fence moves with the view.
    holder->transform()->SetParent(camera->transform(), false);
    holder->transform()->SetLocalPosition(engine::Vector3::zero());
    holder->transform()->SetLocalScale(engine::Vector3::one());
    holder->SetLayer(LayerNamed(kEdgeLayer));
    edgeColliders_ = holder;

    std::vector<engine::Collider2D*> out;
    auto box = [&](engine::Vector2 size, engine::Vector2 offset) {
        auto* collider = holder->AddComponent<engine::BoxCollider2D>();
        collider->SetSharedMaterial(screenEdgePhysicsMaterial.get());
        collider->SetSize(size);
        collider->SetOffset(offset);
        out.push_back(collider);
    };
    auto circle = [&](float radius, engine::Vector2 offset) {
        auto* collider = holder->AddComponent<engine::CircleCollider2D>();
        collider->SetSharedMaterial(screenEdgePhysicsMaterial.get());
        collider->SetRadius(radius);
        collider->SetOffset(offset);
        out.push_back(collider);
    };
    // Each wall's centre lies half its thickness beyond the edge, so the inner face is on the edge
    // itself. With s = 3 and w = 8, the right wall is 12 thick, centred at 10, and starts at 4.
    // The top wall is centred at 9 and starts at 3.
    box({4 * s, 8 * s}, {-w / 2 - 2 * s, 0});
    box({4 * s, 8 * s}, {w / 2 + 2 * s, 0});
    box({w + 8 * s, 4 * s}, {0, 3 * s});
    box({w + 8 * s, 4 * s}, {0, -3 * s});
    // Circles round off the top corners, so a piece can't settle right in them. A view more than
    // twice as wide as high gets smaller ones at the bottom too.
    circle(0.3f * s, {-w / 2, s});
    circle(0.3f * s, {w / 2, s});
    if (camera->aspect() > 2) {
        circle(0.2f * s, {-w / 2, -s});
        circle(0.2f * s, {w / 2, -s});
    }
    return out;
}

void PuzzleController::SetScreenEdgeCollidersActive(bool active) {
    for (auto& collider : ScreenEdgeColliders)
        if (collider) collider->SetEnabled(active);
}

// Spreads the shuffled pieces evenly around a circle: with 12 of them the angles are 0, 30, 60 and
// so on. Input stays off for a piece until its flight ends.
void PuzzleController::IntroAnimation() {
    Shuffle(CompoundPuzzlePieces);
    const auto compounds = CompoundPuzzlePieces;
    const float n = static_cast<float>(compounds.size());
    for (std::size_t i = 0; i < compounds.size(); ++i) {
        if (!compounds[i]) continue;
        compounds[i]->SetInputActive(false);
        flyIns_.push_back(StartCoroutine(FlyIn(compounds[i], static_cast<float>(i) * 360.0f / n)));
    }
}

// Places the piece far outside, finds where its path to the centre enters an inner rectangle, and
// eases it from outside that edge to a point a little within. The compound is passed by value
// because the coroutine goes on after the caller's reference may have ended.
engine::Routine PuzzleController::FlyIn(engine::Ref<CompoundPuzzlePiece> compound, float angle) {
    // The number of the board this flight belongs to. Reset raises board_, so a flight that
    // resumes later sees the difference and ends.
    const int board = board_;
    engine::Camera* camera = engine::Camera::main();
    const float s = camera ? camera->orthographicSize() : 1.0f;
    const float h = s * (camera ? camera->aspect() : 1.0f);
    engine::Transform* moved = compound->transform();

    const float d = engine::Random::Range(1.0f, 2.0f);
    compound->RotateAnimation(engine::Random::Range(-10.0f, 10.0f), d);

    const engine::Vector3 u =
        engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()) * engine::Vector3::up();
    const float depth = moved->position().z;
    // This point serves to find the direction and to park the piece out of view during the short
    // wait; the visible flight starts nearer.
    const engine::Vector3 far(u.x * 2 * h, u.y * 2 * h, depth);
    moved->SetPosition(far);

    const engine::Vector2 p(far.x, far.y), centre(0, 0);
    // The corners of a rectangle at 80 percent of the view, clockwise from the bottom left.
    const engine::Vector2 corners[4] = {
        {-0.8f * h, -0.8f * s}, {-0.8f * h, 0.8f * s}, {0.8f * h, 0.8f * s}, {0.8f * h, -0.8f * s}};
    engine::Vector3 target = engine::Vector3::zero();
    for (int k = 0; k < 4; ++k) {
        const engine::Vector2 from = corners[k], to = corners[(k + 1) % 4];
        const engine::Vector2 e = to - from;
        // The line through the centre crosses two opposite edges; the first test keeps the one
        // facing the piece. With h = 4, s = 3 and angle 0, p is (0, 8), and the top edge at y =
        // 2.4 gives the target (0, 2.4).
        if (p.y * e.x - p.x * e.y > 0 && LineCrossesLineSegment(p, centre, from, to)) {
            const engine::Vector2 crossing = GetCrossingPoint(p, -p, from, e);
            target = {crossing.x, crossing.y, 0};
            break;
        }
    }
    const engine::Vector3 v = UnitTowards(far, target);
    // The start is drawn back outwards from the edge and the target pushed inwards, both by random
    // amounts, so the landings don't form a neat outline. Both get the piece's own depth, which
    // keeps the flight flat.
    engine::Vector3 start = target - v * engine::Random::Range(1.5f, 3.0f);
    start.z = depth;
    const engine::Vector3 inwards = UnitTowards(start, target);
    const float r2 = engine::Random::Range(0.5f, 1.0f);
    target.x += inwards.x * r2;
    target.y += inwards.y * r2;
    target.z = start.z;

    for (int frame = 0; frame < 5; ++frame) co_await engine::NextFrame{};
    // The compound may have been destroyed or the board replaced during any wait, so this is
    // tested after each one, before the compound is touched.
    if (!compound || board != board_) co_return;

    for (float t = 0; t < d && !compound->IsAnimationFinished(); t += engine::Time::deltaTime()) {
        // Fast at first and slow at the end: halfway through the time, -(0.5) * (0.5 - 2) = 0.75
        // of the way is done.
        const float q = std::clamp(-(t / d) * (t / d - 2), 0.0f, 1.0f);
        compound->transform()->SetPosition(start + (target - start) * q);
        co_await engine::NextFrame{};
        if (!compound || board != board_) co_return;
    }
    // The loop stops short of the full time, so the piece is put exactly on target. If
    // CreatePuzzleHeap has marked the animation finished, the position is left to the heap's own
    // movement.
    if (!compound->IsAnimationFinished()) compound->transform()->SetPosition(target);
    compound->SetInputActive(true);
    // Flights last for random times, so landings are counted; the one that completes the count
    // raises the fence.
    if (++animatedInCount == PuzzleCount()) SetScreenEdgeCollidersActive(true);
}

// Treats a1 to a2 as an endless line and b1 to b2 as a segment. The line crosses when the
// segment's ends lie on opposite sides, or one lies on the line; if both do, the answer is false.
// For the line from (0, 8) to (0, 0) and the segment from (-3.2, 2.4) to (3.2, 2.4), the products
// are -25.6 and 25.6, so it crosses.
bool PuzzleController::LineCrossesLineSegment(const engine::Vector2& a1, const engine::Vector2& a2,
                                              const engine::Vector2& b1,
                                              const engine::Vector2& b2) {
    if ((a2 - b1).sqrMagnitude() < 1e-10f) return false;
    const float c1 = Cross(a2 - a1, b1 - a1), c2 = Cross(a2 - a1, b2 - a1);
    return !(c1 == 0 && c2 == 0) && c1 * c2 <= 0;
}

// Solves two lines of the form y = slope * x + intercept. Vertical lines have no slope and are
// handled first; parallel ones give back pointA.
engine::Vector2 PuzzleController::GetCrossingPoint(const engine::Vector2& pointA,
                                                   const engine::Vector2& directionA,
                                                   const engine::Vector2& pointB,
                                                   const engine::Vector2& directionB) {
    const bool verticalA = directionA.x == 0, verticalB = directionB.x == 0;
    if (verticalA && verticalB) return pointA;  // parallel: no single crossing
    if (verticalA) {
        const float slope = directionB.y / directionB.x;
        return {pointA.x, pointB.y + slope * (pointA.x - pointB.x)};
    }
    const float slopeA = directionA.y / directionA.x;
    if (verticalB) return {pointB.x, pointA.y + slopeA * (pointB.x - pointA.x)};
    const float slopeB = directionB.y / directionB.x;
    if (slopeA == slopeB) return pointA;
    const float interceptA = pointA.y - slopeA * pointA.x;
    const float interceptB = pointB.y - slopeB * pointB.x;
    // Equal heights give x: through (0, 0) along (1, 1) and through (0, 4) along (1, -1), x = (4 -
    // 0) / (1 + 1) = 2, and y is 2 as well.
    const float x = (interceptB - interceptA) / (slopeA - slopeB);
    return {x, slopeA * x + interceptA};
}

// Gathers the loose single pieces at one point at the upper right. Bodies are made kinematic,
// stopped and no longer repel before anything moves, since physics would otherwise push the pieces
// apart on the way.
void PuzzleController::CreatePuzzleHeap() {
    for (CompoundPuzzlePiece* compound : Compounds()) {
        if (auto* body = compound->Body()) {
            body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            body->SetVelocity({0, 0});
        }
        compound->SetRepellingActive(false);
    }
    Shuffle(CompoundPuzzlePieces);
    engine::Camera* camera = engine::Camera::main();
    const float s = camera ? camera->orthographicSize() : 1.0f;
    const float a = camera ? camera->aspect() : 1.0f;
    for (CompoundPuzzlePiece* compound : Compounds()) {
        // Ends a fly-in still running, which would otherwise keep setting the position against the
        // tween below.
        compound->SetIsAnimationFinished(true);
        // Pieces already joined stay where they are.
        if (compound->Pieces().size() != 1) continue;
        compound->stackedOnHeap = true;
        const float z = compound->transform()->position().z;
        engine::Ref<CompoundPuzzlePiece> held = compound;
        engine::TweenMove(compound->transform(), {0.8f * s * a, 0.4f * s, z}, kHeapSeconds)
            ->OnComplete([held] {
                // The order is set on arrival, through a reference that is checked because the
                // piece may be gone by then.
                if (held) held->SetAsLast();
            });
    }
}

// Takes the first compound as the finished picture. OnPuzzleComplete is raised as the zoom starts,
// not when it ends; with no compound left, nothing happens.
void PuzzleController::PuzzleComplete() {
    const auto compounds = Compounds();
    if (compounds.empty()) return;
    compounds.front()->SetInputActive(false);
    SetScreenEdgeCollidersActive(false);
    zoom_ = StartCoroutine(CentringZoom(compounds.front()));
    OnPuzzleComplete.Invoke();
}

engine::Routine PuzzleController::CentringZoom(engine::Ref<CompoundPuzzlePiece> compound) {
    engine::Camera* camera = engine::Camera::main();
    const float s = camera ? camera->orthographicSize() : 1.0f;
    const float aspect = camera ? camera->aspect() : 1.0f;
    const float a = PuzzlePieceAspectRatio();
    const float width = 1.8f * s * aspect - 0.2f * s, height = 1.6f * s;
    const float fr = static_cast<float>(rows), fc = static_cast<float>(columns);
    // The largest scale at which the picture fits both ways. With s = 3 and aspect 4/3 the room is
    // 6.6 by 4.8; a board of 4 rows and 3 columns with square pieces is limited by height, so f =
    // 4.8 / 4 = 1.2.
    const float f = a * fc / fr > width / height ? width / (a * fc) : height / fr;
    const auto pieces = compound->Pieces();
    const int r0 = pieces.empty() ? 0 : pieces.front()->RowIndex;
    const int c0 = pieces.empty() ? 0 : pieces.front()->ColumnIndex;
    // Aims the compound so that its first piece lands in its own place in a centred picture. In
    // the example above, piece (0, 0) goes to x = (0 - 1) * 1.2 = -1.2 and y = 1.5 * 1.2 = 1.8.
    const engine::Vector3 target((static_cast<float>(c0) - (fc - 1) / 2) * a * f,
                                 ((fr - 1) / 2 - static_cast<float>(r0)) * f, 0);
    const engine::Vector3 start = compound->transform()->position();
    const float d = kZoomSeconds;
    for (float t = 0; t < d; t += engine::Time::deltaTime()) {
        const float p = t / (d / 2);
        // Slow at both ends: a quarter of the time gives 0.125, half gives 0.5 and three quarters
        // 0.875.
        const float e =
            std::clamp(p < 1 ? 0.5f * p * p : -0.5f * ((p - 1) * (p - 3) - 1), 0.0f, 1.0f);
        const float scale = 1 + (f - 1) * e;
        compound->transform()->SetLocalScale({scale, scale, scale});
        compound->transform()->SetPosition(start + (target - start) * e);
        co_await engine::NextFrame{};
        if (!compound) co_return;
    }
    // The last frame of the loop falls short of the end, so the exact scale and position are set
    // here.
    compound->transform()->SetLocalScale({f, f, f});
    compound->transform()->SetPosition(target);
}

// Clears the board and its fence and stops the zoom and the flights. The landing count returns to
// 0, otherwise the next board would raise its fence at the wrong moment or not at all. Snap
// tolerance and aspect ratio keep their values until the next build sets them.
void PuzzleController::Reset() {
    for (CompoundPuzzlePiece* compound : Compounds())
        engine::Object::Destroy(compound->sceneObject());
    CompoundPuzzlePieces.clear();
    if (edgeColliders_) engine::Object::Destroy(edgeColliders_.get());
    edgeColliders_.reset();
    ScreenEdgeColliders.clear();
    animatedInCount = 0;
    StopCoroutine(zoom_);
    for (const auto& flight : flyIns_) StopCoroutine(flight);
    flyIns_.clear();
    ++board_;
}

}  // namespace Tamblin::Activities::Jigsaw

namespace tj = Tamblin::Activities::Jigsaw;
// The registered fields are the inputs of a build; the pieces, the fence and the counters are made
// at run time and are left out.
ENGINE_REGISTER(tj::PuzzleController, engine::GameBehaviour,
                "Tamblin.Activities.Jigsaw.PuzzleController",
                t.Field("puzzlePiecePrefab", &tj::PuzzleController::puzzlePiecePrefab);
                t.Field("rows", &tj::PuzzleController::rows);
                t.Field("columns", &tj::PuzzleController::columns);
                t.Field("screenEdgePhysicsMaterial",
                        &tj::PuzzleController::screenEdgePhysicsMaterial);
                // The game screen's way back clears the board, so no piece is left to catch the
                // finger behind the menu.
                t.Method("Reset", &tj::PuzzleController::Reset))

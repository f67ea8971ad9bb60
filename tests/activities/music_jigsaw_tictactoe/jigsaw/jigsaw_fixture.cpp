/*
 * Builds a jigsaw board out of plain objects and plays it through the same handlers the pointer
 * events use. SetUp makes the camera, the two templates and the screen object, and the other
 * methods rely on the pointers it leaves in the fixture. Cut hands a setting to the cutter, and
 * CutAndLand also steps the world until the pieces have landed, which tests that move pieces need.
 * The lookups search the board's compounds afresh on each call, since pieces change compound as
 * they join. The pointer helpers turn world points into screen positions and call the compound
 * directly.
 */
#include "tests/activities/music_jigsaw_tictactoe/jigsaw/jigsaw_fixture.h"

#include <algorithm>

#include "engine/audio/audio_middleware.h"
#include "engine/math/rect.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/point_effector2d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_event_data.h"

namespace jigsaw_test {

void JigsawFixture::SetUp() {
    MountContent("content");  // the project's layer names
    auto* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Set back from the z = 0 plane, on which the pointer helpers place their points.
    eye->transform()->SetPosition({0, 0, -10});

    auto* templates = engine::SceneObject::Create("Templates");
    // Whatever is parented here is inactive in the hierarchy, so the templates themselves take no
    // part in the game.
    templates->SetActive(false);

    pieceTemplate = engine::SceneObject::Create("Cut Piece");
    pieceTemplate->transform()->SetParent(templates->transform(), false);
    auto* quad = engine::SceneObject::Create("Quad");
    quad->transform()->SetParent(pieceTemplate->transform(), false);
    auto* mesh = engine::Mesh::Create();
    mesh->SetName("Quad");
    // Bottom left, bottom right, top left, top right. The cutting test lists its expected texture
    // coordinates in this order.
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Two triangles sharing the diagonal between vertices 1 and 2.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    quad->AddComponent<engine::MeshRenderer>();
    pieceTemplate->AddComponent<JigsawPuzzlePiece>()->PieceObject = quad;

    boardTemplate = engine::SceneObject::Create("Board Piece");
    boardTemplate->transform()->SetParent(templates->transform(), false);
    boardTemplate->AddComponent<engine::MeshRenderer>();
    auto* main = boardTemplate->AddComponent<engine::BoxCollider2D>();
    main->SetSize({0.9f, 0.9f});
    auto* reach = engine::SceneObject::Create("Effector");
    reach->SetLayer(2);
    reach->transform()->SetParent(boardTemplate->transform(), false);
    auto* trigger = reach->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.8f);
    trigger->SetIsTrigger(true);
    // The effector acts through a collider marked for it, and as a trigger the circle pushes
    // pieces without being a solid obstacle.
    trigger->SetUsedByEffector(true);
    auto* effector = reach->AddComponent<engine::PointEffector2D>();
    effector->SetForceMagnitude(40);
    effector->SetForceMode(engine::EffectorForceMode2D::Constant);
    auto* piece = boardTemplate->AddComponent<PuzzlePiece>();
    // These references are filled by hand, and the cutter refuses a board-piece template whose
    // effector is not set.
    piece->MainCollider = main;
    piece->effectorCollider = trigger;
    piece->pointEffector2d = effector;

    auto* screen = engine::SceneObject::Create("JigsawGame");
    board = screen->AddComponent<PuzzleController>();
    board->puzzlePiecePrefab = boardTemplate;
    cutter = screen->AddComponent<JigsawPieceManager>();
    cutter->JigsawShader = "Tamblin/Jigsaw";
    // The two mask lists are matched by index: knob i and hollow i are the two sides of shape i +
    // 1. Adding to one list alone would lower the number of usable shapes.
    for (int i = 0; i < 3; ++i) {
        knobs.push_back(engine::Texture2D::Create(4, 4));
        knobs.back()->SetName("knob " + std::to_string(i));
        hollows.push_back(engine::Texture2D::Create(4, 4));
        hollows.back()->SetName("hollow " + std::to_string(i));
        cutter->connectorMasks.emplace_back(knobs.back());
        cutter->invertedConnectorMasks.emplace_back(hollows.back());
    }
    straight = engine::Texture2D::Create(4, 4);
    cutter->edgeMask = straight;
    cutter->shadowColor = engine::Color(0, 0, 0, 0.5f);
    screen->AddComponent<JigsawAudioManager>();
}

engine::Sprite* JigsawFixture::Picture(int width, int height) {
    auto* texture = engine::Texture2D::Create(width, height);
    return engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

void JigsawFixture::Cut(int across, int down, int width, int height) {
    JigsawPuzzleSetting setting;
    // In this setting rows is the number of pieces across and cols the number down, so the
    // arguments are not swapped by mistake.
    setting.rows = across;
    setting.cols = down;
    setting.ImageThumbnail = Picture(width, height);
    cutter->BuildPieces(setting, pieceTemplate);
}

void JigsawFixture::CutAndLand(int across, int down, int width, int height) {
    Cut(across, down, width, height);
    // A failed assertion here leaves only this helper; the calling test goes on with a board still
    // in flight.
    ASSERT_TRUE(RunUntil([&] { return board->animatedInCount == across * down; }, 5));
    Frames(2);
}

CompoundPuzzlePiece* JigsawFixture::CompoundAt(int row, int column) const {
    for (CompoundPuzzlePiece* c : board->Compounds()) {
        // Matches only the compound's first piece, its pivot. Once a piece has joined another
        // compound as a later member, CompoundAt gives null for it while CompoundOf finds the
        // holder. A compound must have at least one piece, as front() on an empty list is
        // undefined.
        auto* pivot = c->Pieces().front();
        if (pivot->RowIndex == row && pivot->ColumnIndex == column) return c;
    }
    return nullptr;
}

CompoundPuzzlePiece* JigsawFixture::CompoundOf(int row, int column) const {
    for (CompoundPuzzlePiece* c : board->Compounds())
        for (PuzzlePiece* p : c->Pieces())
            if (p->RowIndex == row && p->ColumnIndex == column) return c;
    return nullptr;
}

PuzzlePiece* JigsawFixture::PieceAt(int row, int column) const {
    // Goes through the holding compound, so a piece is found whether it is alone or joined; null
    // means no compound has that row and column.
    CompoundPuzzlePiece* c = CompoundOf(row, column);
    if (!c) return nullptr;
    for (PuzzlePiece* p : c->Pieces())
        if (p->RowIndex == row && p->ColumnIndex == column) return p;
    return nullptr;
}

namespace {
// Only the position is filled in, so a handler that reads another field of the event sees its
// default.
engine::PointerEventData At(engine::Camera* camera, float x, float y) {
    engine::PointerEventData data;
    const engine::Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    data.position = {screen.x, screen.y};
    return data;
}
}  // namespace

void JigsawFixture::Press(CompoundPuzzlePiece* compound, float x, float y) {
    auto data = At(camera, x, y);
    // Sent straight to the compound with no ray cast, so it arrives even if another piece lies
    // over the point.
    compound->OnPointerDown(data);
}

void JigsawFixture::DragTo(CompoundPuzzlePiece* compound, float x, float y) {
    auto data = At(camera, x, y);
    compound->OnDrag(data);
}

void JigsawFixture::Release(CompoundPuzzlePiece* compound, float x, float y) {
    auto data = At(camera, x, y);
    compound->OnPointerUp(data);
}

void JigsawFixture::Move(CompoundPuzzlePiece* compound, float x, float y) {
    // Copied before the press, which may move the compound. Gripping it exactly at the pivot
    // leaves no offset, so the pivot ends where the pointer does.
    const engine::Vector3 p = compound->transform()->position();
    Press(compound, p.x, p.y);
    Frames(15);
    DragTo(compound, x, y);
    // Gives the drag a frame to take effect before the release.
    Frames(1);
    Release(compound, x, y);
}

engine::Vector3 JigsawFixture::PlaceOf(int row, int column, int row0, int column0,
                                       const engine::Vector3& pivot) const {
    // Columns are one aspect ratio apart and rows one unit. Rows grow downwards here, unlike the
    // cutter's y, so y is subtracted: with the pivot's piece at (0, 0), row 1, column 2 lies at 2a
    // to the right and 1 below.
    const float a = PuzzleController::PuzzlePieceAspectRatio();
    return {pivot.x + a * static_cast<float>(column - column0),
            pivot.y - static_cast<float>(row - row0), pivot.z};
}

int JigsawFixture::SoundCount(std::string_view key) const {
    const auto& plays = engine::AudioMiddleware::plays();
    // Counts the whole recorded list, so to test a single action compare the counts before and
    // after it.
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.key == key; }));
}

}  // namespace jigsaw_test

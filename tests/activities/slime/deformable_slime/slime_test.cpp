// The deformable slime surface: its grid, triangles and adjacency, the refused settings, press,
// drag, elasticity, regeneration, normals, sounds and the rebuild guards.
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/shader.h"
#include "engine/ui/event_system.h"
#include "engine/ui/physics_raycaster.h"
#include "tests/activities/slime/deformable_slime/slime_fixture.h"

namespace slimetest {
namespace {

using engine::Vector3;
using Tamblin::DeformableSlime::VertexData;

// Row distance as a fraction of the vertex distance, √3 / 2, which makes the grid's triangles
// equilateral.
constexpr float kRow = 0.8660254f;

// The border is added on both sides before dividing: (10 + 2 * 0.4) / 0.19 = 56.8 gives 57 cells
// along x, and 10.8 / (0.19 * 0.866) = 65.6 gives 66 rows. Vertices are one more each way, 58 ×
// 67, and each cell has two triangles.
TEST_F(SlimeTest, TheGridOfTenByTenHasTheCountsLayoutAndRestValuesOfItsRows) {
    Slime* slime = BuiltSlime(10.0f, 10.0f);
    ASSERT_EQ(slime->XSize(), 57);
    ASSERT_EQ(slime->YSize(), 66);
    const std::size_t vertexCount = 58u * 67u;
    EXPECT_EQ(slime->Vertices().size(), vertexCount);
    EXPECT_EQ(slime->Triangles().size(), 57u * 66u * 6u);
    EXPECT_EQ(slime->TriangleNormals().size(), 57u * 66u * 2u);
    EXPECT_EQ(slime->VertexTriangles().size(), 6 * vertexCount);

    // Row 0 is shifted by half a spacing, row 1 is not; the frame of the grid is locked.
    const float d = 0.19f, b = 0.4f;
    struct Case {
        int x, y;
        float lock;
    };
    // A lock of 0 holds a vertex in place and 1 leaves it free. The cases take a corner, the right
    // edge (x = 57), the top edge (y = 66) and inner vertices right next to the frame, such as 56,
    // 65.
    for (const Case& c : {Case{0, 0, 0.0f}, Case{3, 1, 1.0f}, Case{4, 2, 1.0f}, Case{57, 5, 0.0f},
                          Case{10, 66, 0.0f}, Case{56, 65, 1.0f}}) {
        // Vertices are stored row by row, 58 to a row: vertex 3, 1 is at index 61.
        const auto i = static_cast<std::size_t>(c.y * 58 + c.x);
        const float px = c.x * d - 5.0f - b + (c.y % 2 == 0 ? d / 2 : 0.0f);
        const float py = c.y * d * kRow - b - 5.0f;
        SCOPED_TRACE(testing::Message() << "vertex " << c.x << "," << c.y);
        EXPECT_NEAR(slime->OriginalPositions()[i].x, px, 1e-4f);
        EXPECT_NEAR(slime->OriginalPositions()[i].y, py, 1e-4f);
        EXPECT_EQ(slime->TargetPositions()[i], slime->OriginalPositions()[i]);
        EXPECT_EQ(slime->Locks()[i], c.lock);
        EXPECT_EQ(slime->Elasticities()[i], 1.0f);
        const VertexData& v = slime->Vertices()[i];
        // A fresh rebuild writes +z into every record. The first simulated frame replaces it with
        // the computed normal, which is -z on a flat panel, so this check has to come before any
        // frame.
        EXPECT_EQ(v.normal, Vector3(0, 0, 1));
        EXPECT_NEAR(v.uv0.x, px, 1e-4f);
        EXPECT_NEAR(v.uv0.y, py, 1e-4f);
        EXPECT_EQ(v.uv0.z, 0.0f);
    }

    engine::Mesh* mesh = slime->Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Deformable Slime Mesh");
    EXPECT_TRUE(mesh->isDynamic());
    EXPECT_EQ(slime->GetComponent<engine::MeshFilter>()->sharedMesh(), mesh);
    // Position and normal take 12 bytes each and the four-float texture coordinate 16, together
    // 40. The layout must match the vertex record that is uploaded.
    EXPECT_EQ(mesh->vertexBufferStride(), 40);
    ASSERT_EQ(mesh->vertexAttributes().size(), 3u);
    EXPECT_EQ(mesh->vertexAttributes()[2].attribute, engine::VertexAttribute::TexCoord0);
    EXPECT_EQ(mesh->vertexAttributes()[2].dimension, 4);
    EXPECT_EQ(mesh->vertexCount(), static_cast<int>(vertexCount));
    EXPECT_EQ(mesh->indexFormat(), engine::IndexFormat::UInt32);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 57 * 66 * 6);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 57u * 66u * 6u);
    // The collider and the shader bounds use the requested 10 × 10 without the border, although
    // the grid itself reaches 0.4 further on each side.
    EXPECT_EQ(slime->GetComponent<engine::BoxCollider>()->size(), Vector3(10, 10, 0.1f));
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Slime_Bounds"), engine::Vector4(-5, -5, 5, 5));
    EXPECT_EQ(slime->Renderer(), slime->GetComponent<engine::MeshRenderer>());
}

// The smallest grid with an inner vertex, 3 × 3, is small enough to write out every index. Even
// rows are shifted right by half a spacing, so the diagonal of a cell runs the other way in odd
// rows.
TEST_F(SlimeTest, TrianglesWindByRowParityAndEachVertexHasSixSlotsRepeatingItsOwn) {
    Slime* slime = MakeSlime();
    slime->SetVertexDistance(1.0f);
    slime->SetBorder(0.0f);
    slime->sceneObject()->SetActive(true);
    slime->RebuildWithSize(2.0f, 2.0f * kRow, true);
    ASSERT_EQ(slime->XSize(), 2);
    ASSERT_EQ(slime->YSize(), 2);
    // w = 2: row 0 (even) cells at v = 0, 1; row 1 (odd) at v = 3, 4.
    const std::vector<std::uint32_t> expected = {0, 4, 1, 0, 3, 4, 1, 5, 2, 1, 4, 5,   // even row
                                                 3, 6, 4, 4, 6, 7, 4, 7, 5, 5, 7, 8};  // odd row
    EXPECT_THAT(std::vector<std::uint32_t>(slime->Triangles().begin(), slime->Triangles().end()),
                testing::ElementsAreArray(expected));
    // Each vertex owns six consecutive slots starting at 6 * vertex, whether or not it has six
    // triangles; the readers can thus use a fixed stride.
    auto slots = [&](int vertex) {
        auto all = slime->VertexTriangles();
        return std::vector<int>(all.begin() + 6 * vertex, all.begin() + 6 * vertex + 6);
    };
    // Vertex 0 belongs to triangles 0 and 1 only, so this pair is written three times. No slot
    // holds an empty marker.
    EXPECT_THAT(slots(0), testing::ElementsAre(0, 1, 0, 1, 0, 1));  // a corner of two triangles
    EXPECT_THAT(slots(2), testing::ElementsAre(2, 2, 2, 2, 2, 2));  // of one
    EXPECT_THAT(slots(4), testing::ElementsAre(0, 1, 3, 4, 5, 6));  // the inner vertex of six
    // In a 3 × 3 grid only vertex 4 is off the frame, so it alone is free to move.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(slime->Locks()[i], i == 4 ? 1.0f : 0.0f) << i;
}

TEST_F(SlimeTest, ACellCountOnAHalfRoundsToTheEvenNeighbour) {
    Slime* slime = MakeSlime();
    slime->SetVertexDistance(0.5f);
    slime->SetBorder(0.0f);
    slime->sceneObject()->SetActive(true);
    struct Case {
        float width;
        int cells;
    };
    for (const Case& c : {Case{2.25f, 4}, Case{2.75f, 6}, Case{2.5f, 5}, Case{2.3f, 5}}) {
        slime->RebuildWithSize(c.width, 2.0f, false);
        EXPECT_EQ(slime->XSize(), c.cells) << c.width;
    }
}

// A refused rebuild must leave the grid, the dents and the touches as they were, so every case
// first makes a dent and a drag that a reset would wipe out.
TEST_F(SlimeTest, BadSettingsAreRefusedWithTheirMessagesAndTheGridIsKept) {
    struct Case {
        float scaling, distance, width;
        const char* message;
    };
    for (const Case& c : {Case{0.0f, 0.19f, 10.0f, "Scaling must be greater than zero"},
                          Case{-1.0f, 0.19f, 10.0f, "Scaling must be greater than zero"},
                          Case{1.0f, 0.0f, 10.0f, "VertexDistance must be greater than zero"},
                          Case{1.0f, 0.19f, 200.0f, "Requested mesh size too large"},
                          Case{1.0f, 0.19f, -1.0f, "Requested mesh size too small"}}) {
        SCOPED_TRACE(c.message);
        Slime* slime = BuiltSlime(10.0f, 10.0f);
        Down(slime, 1, 0, 0);
        Frames(1);
        Move(slime, 1, 0.5f, 0);
        Frames(1);
        ASSERT_TRUE(slime->IsDrawn());
        // A copy, because the accessor gives a view of the slime's live data and comparing that
        // with itself would always succeed.
        const std::vector<Vector3> before(slime->TargetPositions().begin(),
                                          slime->TargetPositions().end());
        // Cleared so that the message found below comes from this case's calls and not from an
        // earlier case with the same text.
        log.Clear();
        slime->SetScaling(c.scaling);
        slime->SetVertexDistance(c.distance);
        // The border adds twice its value to the width, so the negative case sets it to 0 and
        // keeps the requested size at exactly -1.
        slime->SetBorder(c.width < 0 ? 0.0f : 0.4f);
        slime->RebuildWithSize(c.width, 10.0f, true);
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.message)) << log.Dump();
        EXPECT_EQ(slime->XSize(), 57);
        EXPECT_EQ(slime->YSize(), 66);
        EXPECT_EQ(
            std::vector<Vector3>(slime->TargetPositions().begin(), slime->TargetPositions().end()),
            before);
        EXPECT_EQ(slime->Pointers().size(), 1u);
        // The drawn flag is the one thing a refused rebuild does change: it is cleared here
        // although nothing else is reset.
        EXPECT_FALSE(slime->IsDrawn());
        // Every case builds its own slime; switching this one off keeps it from running during the
        // next case's frames.
        slime->sceneObject()->SetActive(false);
    }
}

// The force flag decides what happens when the computed cell counts are unchanged: without it the
// dents and touches stay and only the drawn flag is cleared, with it everything goes back to rest.
TEST_F(SlimeTest, AnUnforcedRebuildOfTheSameGridChangesNothingButIsDrawnAndAForcedOneResets) {
    Slime* slime = BuiltSlime();
    Down(slime, 1, 0, 0);
    Frames(2);
    Move(slime, 1, 1, 0);
    Frames(2);
    const int centre = Nearest(slime, 0, 0);
    const Vector3 dented = slime->TargetPositions()[centre];
    ASSERT_NE(dented, slime->OriginalPositions()[centre]);
    ASSERT_TRUE(slime->IsDrawn());

    slime->RebuildWithSize(10, 10, false);
    EXPECT_FALSE(slime->IsDrawn());
    EXPECT_EQ(slime->TargetPositions()[centre], dented);
    EXPECT_EQ(slime->Pointers().size(), 1u);

    slime->RebuildWithSize(10, 10, true);
    EXPECT_EQ(slime->TargetPositions()[centre], slime->OriginalPositions()[centre]);
    // No frame runs between the forced rebuild and this check, so the render records are reset by
    // the rebuild itself and not by the next simulation step.
    EXPECT_EQ(slime->Vertices()[centre].position, slime->OriginalPositions()[centre]);
    EXPECT_TRUE(slime->Pointers().empty());
}

TEST_F(SlimeTest, AStillFingerDentsTowardsTheFullDepthWithoutDrawingOrTheDragSound) {
    Slime* slime = BuiltSlime();
    std::vector<float> volumes;
    // The callback carries the loudness of the drag loop, so an empty list at the end means that
    // pressing without moving never reports a drag.
    auto sub = slime->OnDragContinuous.Subscribe([&](Slime*, float v) { volumes.push_back(v); });
    Down(slime, 1, 0, 0);
    const int centre = Nearest(slime, 0, 0);
    const int rest = Nearest(slime, 3, 3);
    float last = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        const float z = slime->TargetPositions()[centre].z;
        // The camera looks along +z, so a growing z pushes the surface away from the viewer. The
        // dent may only deepen while the finger rests.
        EXPECT_GE(z, last);
        last = z;
    }
    // The inner dent at once, then towards the full depth (1.9) at PressForce per second.
    EXPECT_GT(last, 1.9f * 0.66f / 0.99f);
    EXPECT_LE(last, 1.9f + 1e-4f);
    // The visible position is checked apart from the target: the target is what the press moves,
    // and the vertex record is what gets drawn.
    EXPECT_GT(slime->Vertices()[centre].position.z, 0.5f);
    EXPECT_GT(slime->Vertices()[centre].uv0.z, 0.3f);
    EXPECT_LE(slime->Vertices()[centre].uv0.z, 1.0f);
    // A vertex about 4.2 units from the finger must not move at all, so the comparison is exact.
    EXPECT_EQ(slime->TargetPositions()[rest], slime->OriginalPositions()[rest]);
    EXPECT_TRUE(volumes.empty());
    EXPECT_FALSE(slime->IsDrawn());
}

TEST_F(SlimeTest, DraggingPullsTheSurfaceAlongSetsIsDrawnAndStartsAndStopsTheDragSound) {
    Slime* slime = BuiltSlime();
    auto* loop = slime->sceneObject()->AddComponent<engine::AudioSource>();
    loop->SetClip(engine::ConfigAsset::CreateInstance<engine::AudioClip>());
    auto* touch = slime->sceneObject()->AddComponent<engine::AudioSource>();
    touch->SetClip(engine::ConfigAsset::CreateInstance<engine::AudioClip>());
    slime->SetSFXContinuous(loop);
    slime->SetSFXOnTouchDown(touch);
    slime->sceneObject()->SetActive(false);
    slime->sceneObject()->SetActive(true);  // the loop is set up at enable: looped, silent, paused
    EXPECT_TRUE(loop->loop());
    EXPECT_FALSE(loop->isPlaying());
    slime->RebuildWithSize(10, 10, true);

    int touches = 0;
    std::vector<float> volumes;
    auto s1 = slime->OnTouchDown.Subscribe([&](Slime* s) { touches += s == slime; });
    auto s2 = slime->OnDragContinuous.Subscribe([&](Slime*, float v) { volumes.push_back(v); });
    Down(slime, 7, 0, 0);
    // Touches are keyed by pointer id, so a repeated press neither lists a second finger nor
    // raises the touch event again.
    Down(slime, 7, 0, 0);  // the same id again: no new touch
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(touch->isPlaying());
    Frames(1);

    // A vertex beside the finger rather than under it, to show that the pull reaches the
    // neighbourhood.
    const int near = Nearest(slime, 0.3f, 0);
    const float x0 = slime->TargetPositions()[near].x;
    Move(slime, 7, 0.4f, 0);
    Frames(1);
    EXPECT_THAT(volumes, testing::ElementsAre(1.0f));
    EXPECT_TRUE(slime->IsDrawn());
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(loop->volume(), 1.0f);
    EXPECT_GT(slime->TargetPositions()[near].x, x0 + 0.1f);
    // Pulling uses up elasticity, which starts at 1; the stroke test below shows that this makes
    // later pulls weaker.
    EXPECT_LT(slime->Elasticities()[near], 1.0f);
    Frames(1);  // no movement since the last frame
    // The stop is reported once as 0 and the loop is halted in the same frame.
    EXPECT_THAT(volumes, testing::ElementsAre(1.0f, 0.0f));
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(loop->volume(), 0.0f);
    // The flag stays set after the finger stops: it records that something was drawn since the
    // last rebuild, not that a drag is going on.
    EXPECT_TRUE(slime->IsDrawn());

    // The edge never moves, however hard it is pulled.
    Down(slime, 8, -5.4f, 0);
    Frames(1);
    Move(slime, 8, -3.0f, 2.0f);
    Frames(3);
    const int edge = Nearest(slime, -5.5f, 0);
    ASSERT_EQ(slime->Locks()[edge], 0.0f);
    EXPECT_EQ(slime->TargetPositions()[edge], slime->OriginalPositions()[edge]);
    EXPECT_EQ(slime->Vertices()[edge].position, slime->OriginalPositions()[edge]);

    // Unlisted ids are ignored; a pointer-up removes its finger.
    Move(slime, 99, 1, 1);
    Up(slime, 99);
    EXPECT_EQ(slime->Pointers().size(), 2u);
    Up(slime, 7);
    ASSERT_EQ(slime->Pointers().size(), 1u);
    EXPECT_EQ(slime->Pointers()[0].pointerId, 8);
}

// With regeneration off, the elasticity lost in one stroke is not regained before the next, so
// equal strokes of 0.3 move the vertex by ever smaller steps.
TEST_F(SlimeTest, WithoutRegenerationPullsStayAndEachDragOfOneAreaMovesItLess) {
    Slime* slime = BuiltSlime();
    slime->SetRegenerateOverTime(false);
    const int near = Nearest(slime, 0, 0);
    std::vector<float> moves;
    // Each stroke starts on the vertex and pulls it by the same length.
    for (int stroke = 0; stroke < 4; ++stroke) {
        // The vertex has moved since the last stroke, so the finger goes down where it is now;
        // starting from its rest position would also change the distance and spoil the comparison.
        const Vector3 at = slime->TargetPositions()[near];
        Down(slime, 1, at.x, at.y);
        // This frame applies the press alone, so the difference measured below is due to the drag.
        Frames(1);
        const float before = slime->TargetPositions()[near].x;
        Move(slime, 1, at.x + 0.3f, at.y);
        Frames(1);
        moves.push_back(slime->TargetPositions()[near].x - before);
        Up(slime, 1);
        Frames(1);
    }
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LT(moves[i], moves[i - 1]) << i;
    const Vector3 kept = slime->TargetPositions()[near];
    Frames(30);
    // Exact equality: with regeneration off and no finger down, 30 frames must not shift the
    // vertex even slightly.
    EXPECT_EQ(slime->TargetPositions()[near], kept);

    slime->ToggleRegenerateOverTime();
    ASSERT_TRUE(slime->RegenerateOverTime());
    const float elasticity = slime->Elasticities()[near];
    Frames(30);
    EXPECT_GT(slime->Elasticities()[near], elasticity);
    const Vector3 home = slime->OriginalPositions()[near];
    // Only the direction is tested: the vertex has to be nearer to its rest position than before,
    // not back there.
    EXPECT_LT((slime->TargetPositions()[near] - home).magnitude(), (kept - home).magnitude());
}

TEST_F(SlimeTest, NormalsOfTheFlatPanelFaceBackAndTiltAroundADent) {
    Slime* slime = BuiltSlime();
    Frames(1);
    // The panel faces a camera on its -z side, so the computed normals point along -z, unlike the
    // +z that a rebuild writes.
    for (const Vector3& n : slime->TriangleNormals()) ASSERT_EQ(n, Vector3(0, 0, -1));
    for (const VertexData& v : slime->Vertices()) ASSERT_NEAR(v.normal.z, -1.0f, 1e-6f);
    Down(slime, 1, 0, 0);
    Frames(20);
    // A vertex on the slope of the dent; right under the finger the surface could be level and the
    // normal would not tilt.
    const int side = Nearest(slime, 0.6f, 0);
    const Vector3 n = slime->Vertices()[side].normal;
    EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(std::abs(n.x), 0.1f);
    // The uploaded mesh carries the frame's records.
    EXPECT_EQ(slime->Mesh()->vertices()[side], slime->Vertices()[side].position);
    EXPECT_EQ(slime->Mesh()->normals()[side], n);
}

// Input goes off between 0.9 and 1.1 s. After that touches are still listed but the press no
// longer moves any vertex, so a listed pointer does not mean that the surface reacts.
TEST_F(SlimeTest, InputSwitchesOffOneSecondAfterStartAndTheSimulationStopsWithIt) {
    Slime* slime = BuiltSlime();
    Seconds(0.9);
    EXPECT_TRUE(slime->EnableInput());
    Seconds(0.2);
    EXPECT_FALSE(slime->EnableInput());
    Down(slime, 1, 0, 0);  // fingers are still taken
    Frames(10);
    EXPECT_EQ(slime->Pointers().size(), 1u);
    const int centre = Nearest(slime, 0, 0);
    EXPECT_EQ(slime->TargetPositions()[centre], slime->OriginalPositions()[centre]);
}

// Disabling frees the grid and the mesh, so views and mesh pointers taken earlier must not be used
// across it. Enabling has to rebuild even when the size is unchanged; otherwise the panel would
// come back empty.
TEST_F(SlimeTest, EnablingForcesTheRebuildSoTheGridIsNeverEmptyAfterAReEnable) {
    for (bool autoGenerate : {true, false}) {
        SCOPED_TRACE(autoGenerate ? "sized to the camera" : "sized by its owner");
        Slime* slime = MakeSlime(autoGenerate);
        slime->sceneObject()->SetActive(true);
        // An owner-sized slime gets its size only here. The second enable has no such call, so the
        // slime must remember the 10 × 10 it was given.
        if (!autoGenerate) slime->RebuildWithSize(10, 10, true);
        const std::size_t count = slime->Vertices().size();
        ASSERT_GT(count, 0u);
        slime->sceneObject()->SetActive(false);
        EXPECT_TRUE(slime->Vertices().empty());
        EXPECT_EQ(slime->Mesh(), nullptr);
        slime->sceneObject()->SetActive(true);
        EXPECT_EQ(slime->Vertices().size(), count);
        ASSERT_NE(slime->Mesh(), nullptr);
        EXPECT_EQ(slime->Mesh()->vertexCount(), static_cast<int>(count));
        slime->sceneObject()->SetActive(false);
    }
}

// A camera-sized slime checks its size as it runs. Were that rebuild forced, every frame would
// wipe out the dents and drop the finger.
TEST_F(SlimeTest, TheFrameRebuildToTheCameraIsUnforcedSoTouchesAndDentsSurviveIt) {
    Slime* slime = MakeSlime(true);
    slime->sceneObject()->SetActive(true);
    // The orthographic view is 10 × 10.
    EXPECT_EQ(slime->XSize(), 57);
    EXPECT_EQ(slime->YSize(), 66);
    Down(slime, 1, 0, 0);
    Frames(10);
    const int centre = Nearest(slime, 0, 0);
    EXPECT_GT(slime->TargetPositions()[centre].z, 0.5f);
    EXPECT_EQ(slime->Pointers().size(), 1u);

    // A wider view rebuilds at the next frame, dropping the touch.
    camera->SetAspect(2.0f);
    Frames(1);
    EXPECT_EQ(slime->XSize(), 109);  // round(20.8 / 0.19)
    EXPECT_TRUE(slime->Pointers().empty());
}

// The camera stands at z = -10 and the panel at 0, so the depth is 10 and the side 20 * 0.577 =
// 11.55. The collider is checked because it carries the size without the border.
TEST_F(SlimeTest, APerspectiveCameraSizesThePanelToItsViewAtThePanelsDepth) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60.0f);
    Slime* slime = MakeSlime(true);
    slime->sceneObject()->SetActive(true);
    // At depth 10 the view is 2 × 10 × tan 30° high and as wide (aspect 1).
    const float side = 20.0f * std::tan(engine::Mathf::Deg2Rad * 30.0f);
    EXPECT_NEAR(slime->GetComponent<engine::BoxCollider>()->size().x, side, 1e-3f);
    EXPECT_NEAR(slime->GetComponent<engine::BoxCollider>()->size().y, side, 1e-3f);
    std::array<Vector3, 4> corners;
    // The corners come in camera space, which is why z is the depth 10 and not the panel's 0.
    // Their order is bottom left, top left, top right, bottom right.
    camera->CalculateFrustumCorners(engine::Rect(0, 0, 1, 1), 10.0f, corners);
    EXPECT_NEAR(corners[0].x, -side / 2, 1e-4f);
    EXPECT_NEAR(corners[1].y, side / 2, 1e-4f);
    EXPECT_NEAR(corners[2].x, side / 2, 1e-4f);
    EXPECT_NEAR(corners[3].y, -side / 2, 1e-4f);
    EXPECT_EQ(corners[2].z, 10.0f);
}

// Each piece keeps its own thickness and is stretched along its side, plus the thickness of the
// neighbouring pieces so that the corners are covered. The missing bottom piece is passed as null
// and skipped.
TEST_F(SlimeTest, FramePiecesAreSetAroundThePanelAtEachRebuild) {
    Slime* slime = MakeSlime();
    auto piece = [&](const char* name, Vector3 scale) {
        auto* t = engine::SceneObject::Create(name)->transform();
        t->SetParent(slime->transform(), false);
        t->SetLocalScale(scale);
        return t;
    };
    auto* left = piece("Left", {0.5f, 1, 1});
    auto* right = piece("Right", {0.5f, 1, 1});
    auto* top = piece("Top", {1, 0.25f, 1});
    slime->SetBorders(true, left, right, top, nullptr);
    slime->sceneObject()->SetActive(true);
    slime->RebuildWithSize(10, 6, true);
    const float w = 10.4f, h = 6.4f;  // plus the border once
    EXPECT_EQ(right->localPosition(), Vector3(w / 2, 0, 0));
    // The side pieces become 0.25 + 6.4 = 6.65 high, while the top becomes 0.5 + 10.4 = 10.9 wide.
    EXPECT_EQ(right->localScale(), Vector3(0.5f, 0.25f + h, 1));
    EXPECT_EQ(left->localPosition(), Vector3(-w / 2, 0, 0));
    EXPECT_EQ(left->localScale(), Vector3(0.5f, 0.25f + h, 1));
    EXPECT_EQ(top->localPosition(), Vector3(0, h / 2, 0));
    EXPECT_EQ(top->localScale(), Vector3(0.5f + w, 0.25f, 1));
}

// The other tests call the handlers directly; this one sends a touch through the event system, the
// camera's raycaster and the panel's collider, so it fails if any of these is not connected.
TEST_F(SlimeTest, TouchesReachThePanelThroughThePhysicsRayCasterOnItsCollider) {
    Spawn<engine::EventSystem>("EventSystem");
    camera->sceneObject()->AddComponent<engine::PhysicsRaycaster>();
    Slime* slime = BuiltSlime();
    std::vector<float> volumes;
    auto sub = slime->OnDragContinuous.Subscribe([&](Slime*, float v) { volumes.push_back(v); });
    const engine::Vector3 centre = camera->WorldToScreenPoint(Vector3());
    const engine::Vector2 at(centre.x, centre.y);
    engine::Input::SimulateTouch(0, engine::TouchPhase::Began, at);
    Frames(1);
    ASSERT_EQ(slime->Pointers().size(), 1u);
    // The stored position is in panel units, not pixels: the screen centre maps to 0.
    EXPECT_NEAR(slime->Pointers()[0].position.x, 0.0f, 1e-3f);
    engine::Input::SimulateTouch(0, engine::TouchPhase::Moved, at + engine::Vector2(200, 0));
    Frames(2);
    EXPECT_GT(slime->Pointers()[0].position.x, 0.5f);
    // The second frame has no movement and may report a stop as well, so the list is only searched
    // for the 1.
    EXPECT_THAT(volumes, testing::Contains(1.0f));
    EXPECT_TRUE(slime->IsDrawn());
    engine::Input::SimulateTouch(0, engine::TouchPhase::Ended, at + engine::Vector2(200, 0));
    Frames(1);
    EXPECT_TRUE(slime->Pointers().empty());
}

}  // namespace
}  // namespace slimetest

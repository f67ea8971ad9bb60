// Meshes drawn into render textures: in texture space with the world position at each texel,
// under the loaded matrices otherwise, and through recorded command buffers.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/app/system_info.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/command_buffer.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/kit/world_test.h"

using namespace engine;

namespace {

// A unit square in the XY plane whose texture covers the lower-left triangle of texture space
// only: texel (x, y) with x + y < size is the mesh's.
Mesh* TriangleMesh() {
    Mesh* mesh = Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // The coordinates equal the x and y of the vertices, so in an 8 by 8 target the centre of
    // texel (x, y) belongs to the local point ((x + 0.5) / 8, (y + 0.5) / 8).
    mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// GoogleTest builds a new fixture for each test, so brush settings and target contents don't carry
// over from one test to the next. The target is linear, which keeps colour bytes free of sRGB
// conversion.
class MeshDrawTest : public testkit::WorldTest {
protected:
    RenderTexture target{8, 8, 0, RenderTextureFormat::ARGB32, RenderTextureReadWrite::Linear};
    Material* brush = Material::Create(std::string(BuiltinShaders::kPaintMeshBrush));

    // The mesh reaches the renderer through a MeshFilter on the same object, so both components
    // have to be added. The position becomes the offset between mesh and world coordinates.
    MeshRenderer* Renderer(Mesh* mesh, Vector3 position) {
        auto* go = SceneObject::Create("Painted");
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        return go->AddComponent<MeshRenderer>();
    }
    Color32 At(const RenderTexture& t, int x, int y) const { return t.GetPixel32(x, y); }
};

TEST_F(MeshDrawTest, TextureSpaceDrawsCoverTheMeshsTexelsWithTheirWorldPositions) {
    // The offset of 10 tells world positions apart from texture coordinates: a brush that measured
    // in texture space would miss the dab below.
    auto* renderer = Renderer(TriangleMesh(), {10, 0, 0});
    CommandBuffer command;
    command.SetRenderTarget(&target);
    // Coverage first, then a dab around the world point of texel (1, 1): only texels whose world
    // position lies within the radius change.
    brush->SetFloat("_PrepareUV", 1);
    command.DrawRenderer(renderer, brush);
    Graphics::ExecuteCommandBuffer(command);
    EXPECT_EQ(At(target, 0, 0).a, 255);
    // The centre of (6, 0) has coordinates that add up to (6.5 + 0.5) / 8 = 0.875, inside the
    // slanted edge at 1. For (4, 4) the sum is 9 / 8, outside.
    EXPECT_EQ(At(target, 6, 0).a, 255);
    EXPECT_EQ(At(target, 7, 7).a, 0) << "outside the triangle";
    EXPECT_EQ(At(target, 4, 4).a, 0) << "on the diagonal, right of the edge";

    // The recorded draw refers to the brush and reads its settings when executed, so the same
    // buffer can serve both passes without being recorded again.
    brush->SetFloat("_PrepareUV", 0);
    brush->SetVector("_PainterPosition", {10 + 1.5f / 8, 1.5f / 8, 0, 0});
    // Texel (3, 3) is 0.25 away from the dab's centre on each axis, about 0.35 in all, so a radius
    // of 0.2 doesn't reach it.
    brush->SetFloat("_Radius", 0.2f);
    brush->SetFloat("_Hardness", 1);
    brush->SetFloat("_Strength", 1);
    brush->SetColor("_PainterColor", Color(0, 0, 1, 1));
    brush->SetTexture("_MainTex", nullptr);  // reads as clear
    Graphics::ExecuteCommandBuffer(command);
    EXPECT_EQ(At(target, 1, 1).b, 255);
    EXPECT_EQ(At(target, 1, 1).a, 255);
    // This texel lies on the mesh and was covered by the first pass. It falls to 0 because the
    // draw rewrites it from the clear _MainTex, not from the target's earlier contents.
    EXPECT_EQ(At(target, 3, 3).a, 0) << "out of reach keeps what _MainTex holds";
    EXPECT_EQ(At(target, 7, 7).a, 0) << "not the mesh's";
}

TEST_F(MeshDrawTest, BrushAmountFollowsHardnessAndStrengthAndAnEndlessRadiusReachesAll) {
    Mesh* mesh = Mesh::Create();
    // Eight units across eight texels make one world unit per texel, with the centre of texel (x,
    // y) at (x + 0.5, y + 0.5).
    mesh->SetVertices({{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* renderer = Renderer(mesh, {});
    CommandBuffer command;
    command.SetRenderTarget(&target);
    command.DrawRenderer(renderer, brush);
    brush->SetColor("_PainterColor", Color(1, 1, 1, 1));
    brush->SetVector("_PainterPosition", {0.5f, 0.5f, 0, 0});
    brush->SetFloat("_Radius", 4);
    // A hardness of 0.5 puts the edge of the full-strength core at half the radius, 2. Texel (1,
    // 1) is about 1.41 from the centre, so it gets 0.5 * 255, rounded to 128.
    brush->SetFloat("_Hardness", 0.5f);
    brush->SetFloat("_Strength", 0.5f);
    Graphics::ExecuteCommandBuffer(command);
    EXPECT_EQ(At(target, 1, 1).a, 128) << "inside the hard core: the strength";
    const int soft = At(target, 3, 0).a;  // 3 from the centre, between core and radius
    EXPECT_GT(soft, 0);
    EXPECT_LT(soft, 128);
    EXPECT_EQ(At(target, 4, 0).a, 0) << "at the radius";

    brush->SetVector("_PainterPosition", {0, 0, 0, 0});
    // The square of this radius overflows a float to infinity, yet the brush must still act at
    // full strength everywhere. The transparent colour then leaves every texel at 0, the dab just
    // painted included.
    brush->SetFloat("_Radius", std::numeric_limits<float>::max());
    brush->SetFloat("_Hardness", 1);
    brush->SetFloat("_Strength", 1);
    brush->SetColor("_PainterColor", Color(0, 0, 0, 0));
    Graphics::ExecuteCommandBuffer(command);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(At(target, x, y).a, 0) << x << "," << y;
}

TEST_F(MeshDrawTest, CommandBuffersRunInOrderAgainUntilClearedAndLeaveTheCallersState) {
    RenderTexture other(8, 8);
    RenderTexture callers(2, 2);
    // Execution switches targets inside the buffer, so the caller's active texture is set to a
    // third one, which has to be back afterwards.
    RenderTexture::SetActive(&callers);
    CommandBuffer command;
    command.SetName("Buffer");
    command.SetRenderTarget(&other);
    command.ClearRenderTarget(false, true, Color(1, 0, 0, 1));
    command.Blit(&other, &target);
    // Target, clear and blit count as commands; the name does not.
    EXPECT_EQ(command.commandCount(), 3);
    Graphics::ExecuteCommandBuffer(command);
    EXPECT_EQ(At(target, 5, 5).r, 255);
    EXPECT_EQ(RenderTexture::active(), &callers);

    GL::Clear(false, true, Color::clear());
    // Red is wiped from the target before the second run, so finding it again proves that the
    // buffer really ran.
    RenderTexture::SetActive(&target);
    GL::Clear(false, true, Color::clear());
    Graphics::ExecuteCommandBuffer(command);
    EXPECT_EQ(At(target, 5, 5).r, 255) << "a buffer runs as often as it is executed";

    command.Clear();
    EXPECT_EQ(command.commandCount(), 0);
    // The target is still active, as execution restored it, so this clear empties it. A cleared
    // buffer then has nothing to put back.
    GL::Clear(false, true, Color::clear());
    Graphics::ExecuteCommandBuffer(command);
    EXPECT_EQ(At(target, 5, 5).a, 0);
}

TEST_F(MeshDrawTest, IslandSpreadGrowsIslandTexelsIntoTheirNeighboursOnly) {
    RenderTexture mask(8, 8, 0, RenderTextureFormat::ARGB32, RenderTextureReadWrite::Linear);
    RenderTexture islands(8, 8, 0, RenderTextureFormat::ARGB32, RenderTextureReadWrite::Linear);
    // One island texel (3, 3), painted green; its mask neighbours hold nothing.
    mask.pixels()[3 * 8 + 3] = 0xff00ff00u;
    // Pixels lie row by row, so texel (3, 3) is at 3 * 8 + 3 = 27. The mask holds the paint and
    // this texture marks where the mesh is.
    islands.pixels()[3 * 8 + 3] = 0xffffffffu;
    Material* spread = Material::Create(std::string(BuiltinShaders::kPaintIslandSpread));
    spread->SetTexture("_UVIslands", &islands);
    // The offset counts in texels: with 1 the direct and diagonal neighbours take the colour, and
    // (5, 3) is already too far.
    spread->SetFloat("_OffsetUV", 1);
    Graphics::Blit(&mask, &target, spread);
    EXPECT_EQ(At(target, 3, 3).g, 255);
    for (auto [x, y] : {std::pair{2, 3}, {4, 3}, {3, 2}, {3, 4}, {2, 2}, {4, 4}})
        EXPECT_EQ(At(target, x, y).g, 255) << x << "," << y;
    EXPECT_EQ(At(target, 5, 3).a, 0) << "two texels away";
    EXPECT_EQ(mask.GetPixel32(2, 3).a, 0) << "the mask itself is left alone";
}

TEST_F(MeshDrawTest, ObjectStageMeshesDrawUnderTheLoadedMatrices) {
    Material* copy = Material::Create(std::string(BuiltinShaders::kAlphaBlend));
    Mesh* mesh = TriangleMesh();
    RenderTexture::SetActive(&target);
    GL::LoadOrtho();
    // DrawMeshNow takes no material, so the target, the matrices and the pass all have to be set
    // before it is called.
    ASSERT_TRUE(copy->SetPass(0));
    // Half the unit square, moved right by half: only columns 4 and up can be covered.
    Graphics::DrawMeshNow(mesh, Matrix4x4::TRS({0.5f, 0, 0}, Quaternion::identity(), {1, 1, 1}));
    // The centre of column 4 is at 4.5 / 8 = 0.5625, just right of the triangle's moved left side
    // at 0.5; that of column 2 is at 0.3125.
    EXPECT_EQ(At(target, 4, 0).a, 255);
    EXPECT_EQ(At(target, 2, 0).a, 0);

    // Indices outside the mesh draw nothing at all.
    GL::Clear(false, true, Color::clear());
    // Index 7 is past the three vertices. The first triangle is valid and would cover texel (0,
    // 0), so a 0 there shows that one bad index drops the whole draw.
    mesh->SetTriangles({0, 1, 2, 0, 1, 7});
    Graphics::DrawMeshNow(mesh, Matrix4x4::identity());
    EXPECT_EQ(At(target, 0, 0).a, 0);
}

TEST_F(MeshDrawTest, AJigsawPieceIsCutByItsEdgeMasksThroughTheSecondChannel) {
    Material* piece = Material::Create(std::string(BuiltinShaders::kJigsawPiece));
    Texture2D* picture = Texture2D::Create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) picture->SetPixel(x, y, Color(1, 0, 0, 1));
    picture->Apply();
    // A left mask keeping only the right half of the second channel.
    Texture2D* left = Texture2D::Create(2, 1);
    // Point sampling keeps the cut sharp at the middle; blending between the two mask texels would
    // give partial alpha around it.
    left->SetFilterMode(FilterMode::Point);
    // The two mask texels differ in alpha alone, so alpha is what decides the cut.
    left->SetPixel(0, 0, Color(1, 1, 1, 0));
    left->SetPixel(1, 0, Color(1, 1, 1, 1));
    left->Apply();
    piece->SetMainTexture(picture);
    piece->SetTexture("_Mask", left);
    Mesh* quad = Mesh::Create();
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    quad->SetUVs(0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    quad->SetTriangles({0, 2, 1, 2, 3, 1});
    RenderTexture::SetActive(&target);
    GL::LoadOrtho();
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "second channel mirrored" : "second channel as the first");
        // Without this clear, texels kept in the first round would still be there where the second
        // round expects a cut.
        GL::Clear(false, true, Color::clear());
        quad->SetUVs(1, mirrored ? std::vector<Vector2>{{1, 0}, {0, 0}, {1, 1}, {0, 1}}
                                 : std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        ASSERT_TRUE(piece->SetPass(0));
        Graphics::DrawMeshNow(quad, Matrix4x4::identity());
        // The centre of column 6 is at 6.5 / 8 = 0.8125, in the mask's opaque half, and that of
        // column 1 at 0.1875, in the other. Mirroring turns u into 1 - u, which swaps the two
        // columns.
        const int kept = mirrored ? 1 : 6, cut = mirrored ? 6 : 1;
        EXPECT_EQ(At(target, kept, 3).a, 255);
        EXPECT_EQ(At(target, kept, 3).r, 255);
        EXPECT_EQ(At(target, cut, 3).a, 0);
    }
}

}  // namespace

namespace {

TEST(MeshNormalsTest, NormalsWeighTheirFacesAndSkipTrianglesOffTheMesh) {
    // Not a fixture test, so the world is made here, ahead of the mesh.
    engine::World world;
    auto* mesh = engine::Mesh::Create();
    // A floor triangle facing +y and a wall triangle facing -z share vertex 0; index 9 is off.
    mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}});
    // The last triangle names index 9 in a mesh of five vertices. It must be skipped without
    // disturbing vertices 0 and 1, which it shares with the floor.
    mesh->SetTriangles({0, 1, 2, 0, 3, 2, 0, 1, 9});
    mesh->RecalculateNormals();
    const auto& normals = mesh->normals();
    ASSERT_EQ(normals.size(), 5u);
    EXPECT_EQ(normals[1], engine::Vector3(0, 1, 0));
    EXPECT_EQ(normals[3], engine::Vector3(0, 0, -1));
    // Both faces have the same area and weigh equally, so the sum (0, 1, 0) + (0, 0, -1) is scaled
    // to unit length.
    EXPECT_EQ(normals[0], engine::Vector3(0, 1, -1).normalized());
    // No triangle uses vertex 4; its sum has no length and must stay zero instead of being divided
    // by it.
    EXPECT_EQ(normals[4], engine::Vector3(0, 0, 0));
}

}  // namespace

TEST(MeshChannelsTest, AFiltersOwnCopyKeepsTheSharedMeshAndItsSecondChannel) {
    engine::World world;
    Mesh* shared = TriangleMesh();
    shared->SetName("Tri");
    EXPECT_EQ(shared->UV2At(1), Vector2(1, 0)) << "no second channel: the first drawn twice";
    auto* filter = SceneObject::Create("Piece")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // Asking for mesh() makes a copy for this filter and puts it in the place of the shared one.
    // Later calls return that copy, and sharedMesh() does too.
    Mesh* own = filter->mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Tri Instance");
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    own->SetUVs(1, {{0, 0}, {0.5f, 0}, {0, 0.5f}});
    // Set after the second channel, to show that replacing the first leaves the second alone and
    // that the fallback no longer applies.
    own->SetUVs(0, {{2, 2}, {3, 2}, {2, 3}});
    EXPECT_EQ(own->UV2At(1), Vector2(0.5f, 0));
    EXPECT_EQ(own->UVAt(1), Vector2(3, 2));
    EXPECT_EQ(shared->UVAt(1), Vector2(1, 0));
    EXPECT_TRUE(shared->uv2().empty());
    // Channels 0 and 1 are accepted; 2 is refused even with an empty list.
    EXPECT_THROW(own->SetUVs(2, {}), std::out_of_range);
}

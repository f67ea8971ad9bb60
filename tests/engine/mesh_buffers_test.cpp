// Raw mesh buffers (an explicit vertex layout, records and 32-bit indices uploaded as they are),
// global shader vectors, frustum corners and particles in a custom space.
#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "tests/kit/world_test.h"

namespace {

using engine::Vector3;
using engine::VertexAttribute;
using engine::VertexAttributeDescriptor;

// Raw uploads copy these bytes as they are, so the fields must match kLayout in order and size: 12
// bytes of position, 12 of normal and 16 of uv make the 40-byte stride expected below.
struct Record {
    Vector3 position, normal;
    float uv[4];
};

const std::array<VertexAttributeDescriptor, 3> kLayout = {{
    {VertexAttribute::Position, engine::VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::Normal, engine::VertexAttributeFormat::Float32, 3, 0},
    {VertexAttribute::TexCoord0, engine::VertexAttributeFormat::Float32, 4, 0},
}};

class MeshBuffersTest : public testkit::WorldTest {};

TEST_F(MeshBuffersTest, RecordsUploadedRawReadBackAsChannelsAndIndicesAsSubMeshes) {
    engine::Mesh* mesh = engine::Mesh::Create();
    mesh->SetVertexBufferParams(3, kLayout);
    EXPECT_EQ(mesh->vertexBufferStride(), 40);
    EXPECT_EQ(mesh->vertexCount(), 3);
    // Before any upload the sized buffer already reads back as three zero vectors.
    EXPECT_EQ(mesh->vertices(), std::vector<Vector3>(3));
    const std::vector<Record> records = {{{0, 0, 0}, {0, 0, 1}, {0, 0, 0.5f, 0}},
                                         {{1, 0, 0}, {0, 1, 0}, {1, 0, 0, 0}},
                                         {{0, 2, 0}, {1, 0, 0}, {0, 1, 0, 0}}};
    // Both starts are 1 and the count is 2, so records 1 and 2 land in vertices 1 and 2. Vertex 0
    // stays zero, which shows in its normal: record 0 holds (0, 0, 1), yet (0, 0, 0) is read back.
    mesh->SetVertexBufferData(std::span<const Record>(records), 1, 1, 2);
    EXPECT_THAT(mesh->vertices(),
                testing::ElementsAre(Vector3(), Vector3(1, 0, 0), Vector3(0, 2, 0)));
    EXPECT_THAT(mesh->normals(),
                testing::ElementsAre(Vector3(), Vector3(0, 1, 0), Vector3(1, 0, 0)));
    // The layout stores four floats for the channel, and UVAt gives the first two: (0, 1, 0, 0)
    // reads as (0, 1).
    EXPECT_EQ(mesh->UVAt(2), engine::Vector2(0, 1));
    // The bounds follow the upload without a separate call; the largest x comes from vertex 1 and
    // the largest y from vertex 2.
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 2, 0));

    mesh->SetIndexBufferParams(6, engine::IndexFormat::UInt32);
    const std::vector<std::uint32_t> indices = {0, 1, 2, 2, 1, 0};
    mesh->SetIndexBufferData(indices, 0, 0, 6);
    mesh->SetSubMeshCount(2);
    // Start 3 and count 3 pick the second half of the index buffer, 2, 1, 0. Submesh 0 was never
    // given a range, so it stays empty.
    mesh->SetSubMesh(1, {3, 3, engine::MeshTopology::Triangles});
    EXPECT_THAT(mesh->GetTriangles(1), testing::ElementsAre(2, 1, 0));
    EXPECT_TRUE(mesh->GetTriangles(0).empty());
    EXPECT_EQ(mesh->GetSubMesh(1).indexStart, 3);

    // Setting a channel by itself leaves the raw records behind, keeping what they held.
    mesh->SetUVs({{0, 0}, {0, 0}, {0, 0}});
    // A stride of 0 means that no raw layout is in force any more.
    EXPECT_EQ(mesh->vertexBufferStride(), 0);
    EXPECT_EQ(mesh->vertices()[2], Vector3(0, 2, 0));
}

TEST_F(MeshBuffersTest, BadLayoutsRangesAndIndicesThrow) {
    engine::Mesh* mesh = engine::Mesh::Create();
    const std::array<VertexAttributeDescriptor, 1> noPosition = {
        {{VertexAttribute::Normal, engine::VertexAttributeFormat::Float32, 3, 0}}};
    // Position is present here, so the repeated attribute is the reason for the refusal.
    const std::array<VertexAttributeDescriptor, 2> twice = {{kLayout[0], kLayout[0]}};
    const std::array<VertexAttributeDescriptor, 1> wide = {
        {{VertexAttribute::Position, engine::VertexAttributeFormat::Float32, 5, 0}}};
    EXPECT_THROW(mesh->SetVertexBufferParams(1, noPosition), std::invalid_argument);
    EXPECT_THROW(mesh->SetVertexBufferParams(1, twice), std::invalid_argument);
    EXPECT_THROW(mesh->SetVertexBufferParams(1, wide), std::invalid_argument);
    EXPECT_THROW(mesh->SetVertexBufferParams(-1, kLayout), std::invalid_argument);
    mesh->SetVertexBufferParams(2, kLayout);
    // The source holds all three records asked for, so the range error must come from the mesh,
    // which has room for two.
    const std::vector<Record> records(3);
    EXPECT_THROW(mesh->SetVertexBufferData(std::span<const Record>(records), 0, 0, 3),
                 std::out_of_range);
    // Two elements fit the two vertices, but a Vector3 is 12 bytes and the stride is 40, so it is
    // the element size that is refused.
    const std::vector<Vector3> wrongSize(2);
    EXPECT_THROW(mesh->SetVertexBufferData(std::span<const Vector3>(wrongSize), 0, 0, 2),
                 std::invalid_argument);
    mesh->SetIndexBufferParams(3, engine::IndexFormat::UInt16);
    // A 16-bit index ends at 65535, so 70000 can't be stored.
    const std::vector<std::uint32_t> big = {0, 1, 70000};
    EXPECT_THROW(mesh->SetIndexBufferData(big, 0, 0, 3), std::invalid_argument);
    // The start of 2 with a count of 2 ends at 4, past the three indices. The range error is
    // expected although 70000 lies in the requested part too, so the range has to be checked
    // before the values.
    EXPECT_THROW(mesh->SetIndexBufferData(big, 1, 2, 2), std::out_of_range);
    mesh->SetSubMeshCount(1);
    // Indices 2 and 3 are asked for, but the buffer ends at index 2.
    EXPECT_THROW(mesh->SetSubMesh(0, {2, 2}), std::out_of_range);
    // The range 0 to 2 is valid here; the submesh number is not, as a count of 1 allows only
    // submesh 0.
    EXPECT_THROW(mesh->SetSubMesh(1, {0, 3}), std::out_of_range);
}

TEST_F(MeshBuffersTest, GlobalShaderVectorsBelongToTheirWorld) {
    // A name that was never set reads as the zero vector instead of failing.
    EXPECT_EQ(engine::Shader::GetGlobalVector("_Bounds"), engine::Vector4());
    engine::Shader::SetGlobalVector("_Bounds", {1, 2, 3, 4});
    EXPECT_EQ(engine::Shader::GetGlobalVector(engine::Shader::PropertyToID("_Bounds")),
              engine::Vector4(1, 2, 3, 4));
    {
        // The static calls take no world, so constructing this one has to make it the world they
        // read. The value set above must not show through.
        engine::World other;
        EXPECT_EQ(engine::Shader::GetGlobalVector("_Bounds"), engine::Vector4());
    }
}

TEST_F(MeshBuffersTest, FrustumCornersWidenWithDepthUnlessOrthographic) {
    auto* camera = Spawn<engine::Camera>("Camera");
    camera->SetAspect(2.0f);
    camera->SetFieldOfView(90.0f);
    std::array<Vector3, 4> corners;
    // With a 90 degree field of view the half height equals the depth, 3 * tan(45°) = 3, and the
    // aspect of 2 makes the half width 6. The corners run bottom left, top left, top right, bottom
    // right.
    camera->CalculateFrustumCorners(engine::Rect(0, 0, 1, 1), 3.0f, corners);
    EXPECT_NEAR(corners[0].x, -6.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y, -3.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 6.0f, 1e-4f);
    EXPECT_NEAR(corners[1].y, 3.0f, 1e-4f);
    // The lower right quarter of the view: its left and top edges pass through the view's centre,
    // so both come out as 0.
    camera->CalculateFrustumCorners(engine::Rect(0.5f, 0, 0.5f, 0.5f), 3.0f, corners);
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(corners[1].y, 0.0f, 1e-4f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    // The orthographic size is the half height, so the corner lies at 2 * 2 = 4 across and 2 down.
    // The depth of 50 sets z alone.
    camera->CalculateFrustumCorners(engine::Rect(0, 0, 1, 1), 50.0f, corners);
    EXPECT_EQ(corners[3], Vector3(4, -2, 50));
}

TEST_F(MeshBuffersTest, ParticlesOfACustomSpaceStartAtTheSystemsPlaceInItWithA3DRotation) {
    auto* space = engine::SceneObject::Create("Space")->transform();
    space->SetPosition({10, 0, 0});
    auto* system = Spawn<engine::ParticleSystem>("System");
    system->transform()->SetPosition({12, 1, 0});
    // Stopped first, so that the single particle counted below is the one from Emit.
    system->Stop();
    system->main().simulationSpace = engine::ParticleSystemSimulationSpace::Custom;
    system->main().customSimulationSpace = space;
    system->main().startRotation3D = true;
    // The start rotation is set in radians, while the particle's rotation3D reads back in degrees,
    // with the single angle on z.
    system->main().startRotation = engine::Mathf::Deg2Rad * 30.0f;
    system->Emit(1);
    std::array<engine::ParticleSystem::Particle, 1> particle;
    ASSERT_EQ(system->GetParticles(particle), 1);
    // The system's place less that of the space: (12, 1, 0) - (10, 0, 0) = (2, 1, 0).
    EXPECT_EQ(particle[0].position, Vector3(2, 1, 0));
    EXPECT_NEAR(particle[0].rotation3D.z, 30.0f, 1e-4f);
}

}  // namespace

// The slime's decorations: vertices drawn without replacement, the kinds' shares, the fill, the
// offsets along the normal and the rotations; and the child toggler and material switcher.
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "activities/slime/deformable_slime/child_transform_toggler.h"
#include "activities/slime/deformable_slime/decoration_spawner.h"
#include "activities/slime/deformable_slime/material_switcher.h"
#include "engine/math/quaternion.h"
#include "engine/random/random.h"
#include "engine/render/particle_system_renderer.h"
#include "tests/activities/slime/deformable_slime/slime_fixture.h"

namespace slimetest {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Tamblin::DeformableSlime::ChildTransformToggler;
using Tamblin::DeformableSlime::DecorationInfo;
using Tamblin::DeformableSlime::DecorationSpawner;
using Tamblin::DeformableSlime::MaterialSwitcher;

// Height of an equilateral triangle of side 1, √3 / 2. The slime's rows lie this fraction of the
// vertex distance apart, so at spacing 1 a height of n * kRow gives n rows of cells.
constexpr float kRow = 0.8660254f;

class DecorationsTest : public SlimeTest {
protected:
    // A slime of cells × cells cells at spacing 1 without border: (cells + 1)² vertices.
    Slime* GridSlime(int cells) {
        // The panel is still inactive here, so spacing and border are in place before it is first
        // enabled.
        Slime* slime = MakeSlime();
        slime->SetVertexDistance(1.0f);
        slime->SetBorder(0.0f);
        slime->sceneObject()->SetActive(true);
        // GridSlime(9) asks for 9 × 7.794: nine cells along x and nine rows of cells along y,
        // hence 10 × 10 = 100 vertices. The tests below choose fills that are easy to work out on
        // that 100.
        slime->RebuildWithSize(static_cast<float>(cells), cells * kRow, true);
        return slime;
    }

    // Each call creates its own mesh and material, so two kinds with the same fill still compare
    // as different kinds.
    DecorationInfo Kind(float fill) {
        DecorationInfo info;
        info.fill = fill;
        info.mesh = engine::Mesh::Create();
        info.material = engine::Material::Create("Decoration");
        return info;
    }

    // The kinds are put in after the component is spawned, and callers run a frame before they
    // read any results. Reading the draws straight after this call would be too early.
    DecorationSpawner* Spawner(Slime* slime, std::vector<DecorationInfo> kinds) {
        auto* spawner = Spawn<DecorationSpawner>("Spawner");
        spawner->SetSlime(slime);
        spawner->DecorationInfos() = std::move(kinds);
        return spawner;
    }

    // Number of decorations per kind, in the order of the kinds; a kind that got none still has
    // its entry of 0.
    static std::vector<int> Lengths(const DecorationSpawner* spawner) {
        std::vector<int> lengths;
        for (const auto& data : spawner->DecorationDatas())
            lengths.push_back(static_cast<int>(data.size()));
        return lengths;
    }
};

// The number of vertices drawn follows the largest fill, not the sum: two kinds of 0.5 need 50 of
// the 100 vertices, and each kind gets 50 * 0.5 / 1.0 = 25.
TEST_F(DecorationsTest, TwoHalfKindsOnAHundredVerticesTakeTwentyFiveDistinctVerticesEach) {
    Slime* slime = GridSlime(9);
    ASSERT_EQ(slime->Vertices().size(), 100u);
    DecorationSpawner* spawner = Spawner(slime, {Kind(0.5f), Kind(0.5f)});
    Frames(1);
    EXPECT_EQ(spawner->RandomIndices().size(), 50u);
    EXPECT_THAT(Lengths(spawner), testing::ElementsAre(25, 25));
    std::set<int> used;
    for (const auto& data : spawner->DecorationDatas())
        for (const auto& d : data) {
            EXPECT_GE(d.vertexIndex, 0);
            EXPECT_LT(d.vertexIndex, 100);
            used.insert(d.vertexIndex);
        }
    // Both kinds add to one set, so 50 entries prove that no vertex is used twice, neither within
    // a kind nor between the two.
    EXPECT_EQ(used.size(), 50u);

    // One system per kind, set up for mesh particles in the slime's space.
    auto systems = spawner->ParticleSystems();
    ASSERT_EQ(systems.size(), 2u);
    for (auto* system : systems) {
        EXPECT_EQ(system->sceneObject()->name(), "Particle System");
        EXPECT_EQ(system->transform()->parent(), spawner->transform());
        EXPECT_EQ(system->main().maxParticles, 25);
        EXPECT_EQ(system->particleCount(), 25);
        EXPECT_EQ(system->main().simulationSpace, engine::ParticleSystemSimulationSpace::Custom);
        // The particles are simulated relative to the slime's transform, so their positions can be
        // compared directly with the slime's vertex positions, as the placement test below does.
        EXPECT_EQ(system->main().customSimulationSpace.get(), slime->transform());
        EXPECT_TRUE(system->main().startRotation3D);
        EXPECT_FALSE(system->main().loop);
        auto* renderer = system->sceneObject()->GetComponent<engine::ParticleSystemRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->renderMode(), engine::ParticleSystemRenderMode::Mesh);
        EXPECT_TRUE(renderer->enableGPUInstancing());
        EXPECT_EQ(renderer->alignment(), engine::ParticleSystemRenderSpace::Local);
    }
    EXPECT_EQ(systems[0]->sceneObject()->GetComponent<engine::ParticleSystemRenderer>()->mesh(),
              spawner->DecorationInfos()[0].mesh.get());
}

TEST_F(DecorationsTest, SharesRoundToEvenAndLaterKindsGetWhatTheEarlierOnesLeft) {
    struct Case {
        std::vector<float> fills;
        std::vector<int> lengths;
    };
    // The total is the largest fill times 100, and each kind's share of it is its fill over the
    // sum of fills. For 0.5 and 0.25 that is 50 * 2/3 = 33.3, so 33, and 50 * 1/3 = 16.7, so 17.
    // Six kinds of 0.05 share 5: each is due 0.83, which rounds to 1, so the first five use up the
    // total and the sixth gets 0.
    const std::vector<Case> cases = {
        {{1.0f, 0.0f}, {100, 0}},   // a kind of fill 0 gets none
        {{0.5f, 0.25f}, {33, 17}},  // count 50 shared 2:1
        {{0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f}, {1, 1, 1, 1, 1, 0}},  // 5 over six kinds
        {{0.03f, 0.03f}, {2, 1}},  // count 3: 1.5 rounds to 2, one left
        {{0.0f}, {0}},
        {{}, {}},
    };
    Slime* slime = GridSlime(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fills.size() << " kinds");
        std::vector<DecorationInfo> kinds;
        for (float fill : c.fills) kinds.push_back(Kind(fill));
        DecorationSpawner* spawner = Spawner(slime, kinds);
        Frames(1);
        EXPECT_EQ(Lengths(spawner), c.lengths);
        // All cases share one slime, so each spawner is removed at once and does not run on into
        // the next case.
        engine::Object::DestroyImmediate(spawner->sceneObject());
    }
}

TEST_F(DecorationsTest, TheFillShowsItsShareOfEachKindsParticles) {
    Slime* slime = GridSlime(9);
    DecorationSpawner* spawner = Spawner(slime, {Kind(0.5f), Kind(0.5f)});
    Frames(1);
    spawner->SetFill(0.5f);
    Frames(1);
    // Half of 25 is 12.5, shown as 12. The fill only changes how many particles are shown; the
    // setter takes effect at the next frame.
    for (auto* system : spawner->ParticleSystems()) EXPECT_EQ(system->particleCount(), 12);
    spawner->SetFill(0.0f);
    Frames(1);
    for (auto* system : spawner->ParticleSystems()) EXPECT_EQ(system->particleCount(), 0);
    spawner->SetFill(3.0f);  // clamped to 1
    Frames(1);
    for (auto* system : spawner->ParticleSystems()) EXPECT_EQ(system->particleCount(), 25);
}

TEST_F(DecorationsTest, ASlimeRebuildRedrawsOnlyWhenTheNeededCountChanges) {
    Slime* slime = GridSlime(9);
    DecorationSpawner* spawner = Spawner(slime, {Kind(0.5f)});
    Frames(1);
    // This is a copy, needed because the spawner's own list may be redrawn by the rebuilds below.
    const std::vector<int> first = spawner->RandomIndices();
    slime->RebuildWithSize(9, 9 * kRow, true);  // same vertex count
    Frames(1);
    EXPECT_EQ(spawner->RandomIndices(), first);
    // Twice the columns: 20 × 10 = 200 vertices. At fill 0.5 the needed count goes from 50 to 100,
    // which forces a new draw.
    slime->RebuildWithSize(19, 9 * kRow, true);  // 200 vertices
    ASSERT_EQ(slime->Vertices().size(), 200u);
    Frames(1);
    EXPECT_EQ(spawner->RandomIndices().size(), 100u);
    // A change of the kinds draws anew too, a forced call always.
    spawner->DecorationInfos()[0].normalOffset = 0.5f;
    Frames(1);
    EXPECT_EQ(spawner->DecorationDatas().size(), 1u);
}

// The count alone cannot tell that a draw is stale: 100 * 0.01 = 1 and 81 * 0.01 = 0.81, which
// also rounds to 1. The chosen index itself has to be checked against the new vertex count.
TEST_F(DecorationsTest, ChosenVerticesPastAShrunkSlimeAreDrawnAnewAndNothingReadsPastIt) {
    // Fill 0.01 needs one vertex on 100 and on 81: the count stays while the grid shrinks.
    Slime* slime = GridSlime(9);
    DecorationSpawner* spawner = Spawner(slime, {Kind(0.01f)});
    int seed = 1;
    // Tries seeds until the single draw lands in 81..99, the indices that vanish with the smaller
    // grid. Without this the test would usually start from an index that stays valid and prove
    // nothing.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        spawner->RebuildIfNeeded(true);
        ASSERT_EQ(spawner->RandomIndices().size(), 1u);
        if (spawner->RandomIndices()[0] >= 81) break;
    }
    // 8 × 8 cells leave 9 × 9 = 81 vertices, so the index found above now points past the end.
    slime->RebuildWithSize(8, 8 * kRow, true);
    ASSERT_EQ(slime->Vertices().size(), 81u);
    Frames(1);
    ASSERT_EQ(spawner->RandomIndices().size(), 1u);
    EXPECT_LT(spawner->RandomIndices()[0], 81);
    EXPECT_LT(spawner->DecorationDatas()[0][0].vertexIndex, 81);
    EXPECT_EQ(spawner->ParticleSystems()[0]->particleCount(), 1);
}

TEST_F(DecorationsTest, DecorationsStandOnTheNormalSinkWithThePressAndTurnByTheirRotation) {
    Slime* slime = BuiltSlime();
    DecorationInfo kind = Kind(1.0f);
    kind.normalOffset = 0.2f;
    kind.pressOffset = 0.5f;
    kind.scale = 0.3f;
    kind.minRotation = Vector3(10, 20, 30);
    kind.maxRotation = Vector3(40, 50, 60);
    DecorationSpawner* spawner = Spawner(slime, {kind});
    // The spawner's scale multiplies the offsets as well as the size: 0.2 becomes 0.4 along the
    // normal, 0.5 becomes 1.0 of sinking at full press, and the size is 0.3 * 2 = 0.6.
    spawner->SetScale(2.0f);
    // The finger stays down for 20 frames so that some vertices carry a press value; on a flat
    // slime the sinking term would be zero everywhere.
    Down(slime, 1, 0, 0);
    Frames(20);

    auto* system = spawner->ParticleSystems()[0];
    std::vector<engine::ParticleSystem::Particle> particles(
        static_cast<std::size_t>(system->particleCount()));
    system->GetParticles(particles);
    const auto& datas = spawner->DecorationDatas()[0];
    ASSERT_EQ(particles.size(), datas.size());
    int pressed = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const auto& d = datas[i];
        const auto& v = slime->Vertices()[static_cast<std::size_t>(d.vertexIndex)];
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(d.rotation[axis], kind.minRotation[axis]);
            ASSERT_LE(d.rotation[axis], kind.maxRotation[axis]);
        }
        // uv0.z holds how far the vertex is pressed. At 0 the decoration stands 0.4 out along the
        // normal, at 0.4 the two terms cancel, and beyond that it sinks below the surface.
        const Vector3 expected =
            v.position - v.normal * (v.uv0.z * 0.5f * 2.0f) + v.normal * (0.2f * 2.0f);
        ASSERT_NEAR((particles[i].position - expected).magnitude(), 0.0f, 1e-5f) << i;
        ASSERT_EQ(particles[i].startSize, 0.6f);
        pressed += v.uv0.z > 0.1f;
        // look (forward along the normal, up y) then the decoration's own turn, z x y.
        const Quaternion want =
            Quaternion::LookRotation(v.normal, Vector3::up()) * Quaternion::Euler(d.rotation);
        // The angle between the two rotations is compared, not the Euler angles, because different
        // Euler triples can describe the same rotation.
        ASSERT_LT(Quaternion::Angle(Quaternion::Euler(particles[i].rotation3D), want), 0.05f) << i;
    }
    // Guards the loop above: at least one decoration must have stood on a pressed vertex.
    EXPECT_GT(pressed, 0);
}

// The operators accept tiny differences in the rotations while Equals does not, so a == b does not
// imply a.Equals(b). Equal copies must have the same hash.
TEST_F(DecorationsTest, KindsCompareWithinTheRotationToleranceAndEqualsExactly) {
    DecorationInfo a = Kind(0.5f);
    DecorationInfo b = a;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.minRotation.x += 1e-6f;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    // The copy is reset before each change, so every comparison tests one difference alone.
    b = a;
    b.fill = 0.6f;
    EXPECT_TRUE(a != b);
    b = a;
    b.material = engine::Material::Create("Other");
    EXPECT_TRUE(a != b);
}

TEST_F(DecorationsTest, TheTogglerShowsOneChildAndTheSwitcherOneMaterialEachWrapping) {
    auto* toggler = Spawn<ChildTransformToggler>("Toggler");
    std::vector<engine::SceneObject*> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(engine::SceneObject::Create(name));
        children.back()->transform()->SetParent(toggler->transform(), false);
    }
    // The children are attached before this frame, in which the toggler picks the first one and
    // hides the others.
    Frames(1);
    auto shown = [&] {
        std::vector<bool> active;
        for (auto* c : children) active.push_back(c->activeSelf());
        return active;
    };
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    toggler->Next();
    toggler->Next();
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, true));
    // The third step goes from index 2 past the last child and back to 0.
    toggler->Next();
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));

    auto* renderer = Spawn<engine::MeshRenderer>("Renderer");
    auto* switcher = renderer->sceneObject()->AddComponent<MaterialSwitcher>();
    auto* m0 = engine::Material::Create("M0");
    auto* m1 = engine::Material::Create("M1");
    switcher->Set(renderer, {m0, m1});
    // The first material is on the renderer after this frame; with two materials the second step
    // below already wraps.
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial(), m0);
    switcher->NextMaterial();
    EXPECT_EQ(renderer->sharedMaterial(), m1);
    switcher->NextMaterial();
    EXPECT_EQ(renderer->sharedMaterial(), m0);
}

}  // namespace
}  // namespace slimetest

// The deformable slime panel and its decorations, each against a bare floor in the same run: the
// same arithmetic as plain loops over flat arrays on one thread, nothing of the engine around it.
//
// BM_SlimeFrame/<grid>/<threads>: one frame (World::Step) of a full-screen panel sized by its
// camera with two fingers dragging in circles; grid 0 is the slime art panel (19.56 × 10 on a
// 16:9 screen: 107 × 66 cells), grid 1 the largest grid (1000 × 1000 cells); threads 1 runs the
// jobs on one thread, 0 on every worker. BM_FloorSlimeFrame/<grid>: the input, process,
// triangle-normal and vertex-normal loops and the copy of the vertex records the mesh takes.
// BM_SlimeForcedRebuild/<grid> against BM_FloorSlimeRebuild/<grid>: the grid, triangles and
// adjacency built anew, and the copies of the vertex and index buffers.
// BM_DecorationsFrame/<threads>: one frame of a spawner with one kind on a tenth of the largest
// grid's vertices (100,200 decorations), the slime still; BM_FloorDecorations: the same
// placement and rotation of each particle in a loop, and the two particle copies of the frame.
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "activities/slime/deformable_slime/decoration_spawner.h"
#include "activities/slime/deformable_slime/slime.h"
#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event_data.h"

namespace {

using Tamblin::DeformableSlime::DecorationInfo;
using Tamblin::DeformableSlime::DecorationSpawner;
using Tamblin::DeformableSlime::Slime;

// Pairs engine measurements with hand-written loops that get input of the same size. Scene builds
// the camera and the panel, FloorGrid lays out the same grid in flat arrays, and Circles moves two
// fingers over either one. On the floor side Build must run before Frame, which only updates what
// Build laid out. The decorations floor takes its vertices from a FloorGrid that is built but not
// stepped. Scenes and their first frames are made ahead of the timing loops, while the rebuild
// floor times its allocations too.
constexpr float kFrame = 1.0f / 60.0f;
// Row spacing as a share of the column spacing. With every other row shifted half a column, it
// puts neighbouring vertices at equal distances: the square root of 0.5² + 0.866² is 1.
constexpr float kRow = 0.8660254f;

// Panel sizes: the slime art's full screen, and the largest grid the panel builds.
struct Grid {
    float width, height;
};
// Indexed by the benchmarks' grid argument. The second entry works back from 1000 cells a side:
// (189.2 + 0.8) / 0.19 = 1000 columns, and its height undoes the same sum for the rows.
constexpr Grid kGrids[] = {{19.56f, 10.0f}, {189.2f, 1000.0f * 0.19f * kRow - 0.8f}};

// The cap holds only while the returned object lives, so callers keep it in a local for the whole
// run. Zero or less returns null, which leaves the number of workers alone.
std::unique_ptr<tbb::global_control> Threads(int threads) {
    if (threads <= 0) return nullptr;
    return std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                 static_cast<std::size_t>(threads));
}

// A camera framing the panel exactly, and the panel sized by it every frame.
struct Scene {
    // Declared first, so the world exists before the constructor creates objects and outlives the
    // two plain pointers below.
    engine::World world;
    engine::Camera* camera = nullptr;
    Slime* slime = nullptr;

    explicit Scene(const Grid& grid, bool autoGenerate = true) {
        auto* cameraObject = engine::SceneObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the view's height, 5 for a panel 10 high. The aspect then
        // gives the width, 10 × 1.956 = 19.56, so the view and the panel coincide.
        camera->SetOrthographicSize(grid.height / 2);
        camera->SetAspect(grid.width / grid.height);
        cameraObject->transform()->SetPosition({0, 0, -10});
        auto* object = engine::SceneObject::Create("Slime");
        // The object stays inactive while its components are added, so the slime already has its
        // camera and its mesh mode when it is switched on.
        object->SetActive(false);
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        object->AddComponent<engine::BoxCollider>();
        slime = object->AddComponent<Slime>();
        slime->SetCamera(camera);
        slime->SetAutoGenerateMesh(autoGenerate);
        object->SetActive(true);
        // With automatic generation off, nothing here passes the slime a size except this call, so
        // the grid has to be asked for before the first frame.
        if (!autoGenerate) slime->RebuildWithSize(grid.width, grid.height, true);
        world.RunFrames(1, kFrame);
    }

    // Pointer events carry screen positions, so the panel's world coordinates go through the
    // camera first. The scene's camera must already have its final size and aspect.
    engine::PointerEventData Finger(int id, float x, float y) const {
        engine::PointerEventData data;
        data.pointerId = id;
        const engine::Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
        data.position = {screen.x, screen.y};
        return data;
    }
};

// Two fingers circling a third of the way out from the centre.
struct Circles {
    float t = 0;
    // The fingers start on opposite sides, at (radius, 0) and (-radius, 0) for t = 0. The first
    // goes anticlockwise, the second clockwise at 0.8 of its speed, so they keep crossing
    // different vertices.
    void Place(float radius, float& x0, float& y0, float& x1, float& y1) const {
        x0 = std::cos(t) * radius, y0 = std::sin(t) * radius;
        x1 = -std::cos(t * 0.8f) * radius, y1 = std::sin(t * 0.8f) * radius;
    }
};

void BM_SlimeFrame(benchmark::State& state) {
    // The argument indexes kGrids directly, so only 0 and 1 are valid.
    const Grid grid = kGrids[state.range(0)];
    auto limit = Threads(static_cast<int>(state.range(1)));
    Scene scene(grid);
    Slime* slime = scene.slime;
    const float radius = grid.height / 3;
    Circles circles;
    float x0, y0, x1, y1;
    circles.Place(radius, x0, y0, x1, y1);
    auto a = scene.Finger(1, x0, y0), b = scene.Finger(2, x1, y1);
    // Both presses happen once, before the timing, so each measured frame is a drag and not a new
    // touch.
    slime->OnPointerDown(a);
    slime->OnPointerDown(b);
    for (auto _ : state) {
        // At 0.05 radians a frame the first finger covers about 0.17 units on the small panel
        // (radius 3.33) and about 2.7 on the large one (radius 54.6).
        circles.t += 0.05f;
        circles.Place(radius, x0, y0, x1, y1);
        a = scene.Finger(1, x0, y0);
        b = scene.Finger(2, x1, y1);
        slime->OnDrag(a);
        slime->OnDrag(b);
        slime->SetEnableInput(true);
        scene.world.Step(kFrame);
    }
    state.counters["vertices"] = static_cast<double>(slime->Vertices().size());
}
BENCHMARK(BM_SlimeFrame)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"grid", "threads"})
    ->Unit(benchmark::kMicrosecond);

// The floor's flat arrays: records of the same 40 bytes, and one array per other buffer.
struct V3 {
    float x, y, z;
};
// Two vectors of 12 bytes and four floats make the 40 bytes. The first two uv values hold the rest
// position, uv[2] holds how far the vertex is pressed, from 0 to 1, and uv[3] stays 0.
struct Record {
    V3 p, n;
    float uv[4];
};
// Position, and the movement since the previous frame.
struct Finger {
    float x, y, dx, dy;
};

struct FloorGrid {
    // Counts of cells, not vertices: a row has xSize + 1 vertices and there are ySize + 1 rows.
    int xSize = 0, ySize = 0;
    std::vector<Record> records, uploaded;
    // A vertex in records chases its entry in targets, which fingers push away and which drifts
    // back towards rest. The three are kept apart so that a push shows gradually.
    std::vector<V3> targets, rest, triangleNormals;
    // Elasticity runs from 1, which follows a drag fully, down to 0, which no longer follows. A
    // lock is 1 inside the grid and 0 on its rim.
    std::vector<float> elasticities, locks;
    std::vector<std::uint32_t> triangles, uploadedTriangles;
    // Six slots a vertex hold the numbers of the triangles around it, and counts says how many of
    // them were really found.
    std::vector<int> counts, slots;

    void Build(const Grid& grid) {
        const float b = 0.4f, d = 0.19f;
        // The border b is added on both sides before dividing. For the 19.56 × 10 panel, 20.36 /
        // 0.19 = 107.2 gives 107 columns and 10.8 / 0.866 / 0.19 = 65.6 gives 66 rows.
        xSize = static_cast<int>(std::nearbyint((grid.width + 2 * b) / d));
        ySize = static_cast<int>(std::nearbyint((grid.height + 2 * b) / kRow / d));
        const std::size_t n = static_cast<std::size_t>(xSize + 1) * (ySize + 1);
        const std::size_t indices = 6u * xSize * ySize;
        records.resize(n), uploaded.resize(n), targets.resize(n), rest.resize(n);
        elasticities.resize(n), locks.resize(n), counts.resize(n), slots.resize(6 * n);
        triangles.resize(indices), uploadedTriangles.resize(indices);
        triangleNormals.resize(indices / 3);
        for (int y = 0; y <= ySize; ++y)
            for (int x = 0; x <= xSize; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * (xSize + 1) + x;
                // Even rows sit half a column to the right of odd ones, which the two triangle
                // patterns below rely on.
                const float px = x * d - grid.width / 2 - b + (y % 2 == 0 ? d / 2 : 0.0f);
                const float py = y * d * kRow - b - grid.height / 2;
                rest[i] = targets[i] = {px, py, 0};
                elasticities[i] = 1;
                // Rim vertices get 0, which cancels both drag and press, so the panel's outline
                // keeps its place.
                locks[i] = x > 0 && x < xSize && y > 0 && y < ySize ? 1.0f : 0.0f;
                records[i] = {{px, py, 0}, {0, 0, 1}, {px, py, 0, 0}};
            }
        std::size_t k = 0;
        const auto w = static_cast<std::uint32_t>(xSize);
        for (int y = 0; y < ySize; ++y)
            for (int x = 0; x < xSize; ++x) {
                const auto v = static_cast<std::uint32_t>(y * (xSize + 1) + x);
                // The diagonal flips with the row's shift so that the triangles stay even-sided.
                // With w = 107, cell 0 becomes 0, 109, 1 and 0, 108, 109. Both patterns wind the
                // same way, giving a flat panel normals towards minus z; swapping two indices
                // would turn a normal round.
                if (y % 2 == 0) {
                    const std::uint32_t cell[6] = {v, v + w + 2, v + 1, v, v + w + 1, v + w + 2};
                    for (auto c : cell) triangles[k++] = c;
                } else {
                    const std::uint32_t cell[6] = {v,     v + w + 1, v + 1,
                                                   v + 1, v + w + 1, v + w + 2};
                    for (auto c : cell) triangles[k++] = c;
                }
            }
        std::fill(counts.begin(), counts.end(), 0);
        for (std::size_t p = 0; p < triangles.size(); ++p) {
            const std::size_t v = triangles[p];
            // Every three indices form one triangle, so p / 3 is its number. A vertex of this grid
            // touches at most six triangles, so the writes stay within its six slots.
            slots[6 * v + counts[v]++] = static_cast<int>(p / 3);
        }
        for (std::size_t i = 0; i < n; ++i)
            for (int j = counts[i]; j < 6; ++j) slots[6 * i + j] = slots[6 * i + j % counts[i]];
        std::memcpy(uploaded.data(), records.data(), n * sizeof(Record));
        std::memcpy(uploadedTriangles.data(), triangles.data(), indices * 4);
    }

    static V3 Unit(V3 v) {
        const float sqr = v.x * v.x + v.y * v.y + v.z * v.z;
        // Returns a zero vector for lengths too small to divide by. Written as a negation, the
        // test also catches NaN.
        if (!(sqr > 1.1754944e-38f)) return {0, 0, 0};
        const float inv = 1.0f / std::sqrt(sqr);
        return {v.x * inv, v.y * inv, v.z * inv};
    }

    // The order of the loops matters: fingers move the targets, vertices follow the targets,
    // triangle normals read the moved vertices, vertex normals read the triangle normals, and the
    // copy takes the finished records.
    void Frame(const Finger* fingers, int fingerCount, float dt) {
        const float pressDepth = 1.9f, rMin = 0.66f, rMax = 0.99f, dragRadius = 2.46f;
        const float elasticDistance = 1.89f, dragForce = 1, pressForce = 3;
        const int n = static_cast<int>(records.size());
        for (int i = 0; i < n; ++i) {
            V3 t = targets[i];
            float e = elasticities[i];
            const float l = locks[i], z0 = rest[i].z;
            for (int f = 0; f < fingerCount; ++f) {
                // Distances are measured from the target, not the drawn vertex, so a second finger
                // sees the shift the first one has just made.
                const float dx = fingers[f].x - t.x, dy = fingers[f].y - t.y;
                const float dist = std::sqrt(dx * dx + dy * dy);
                if (dist <= dragRadius) {
                    // Falls from 1 under the finger to 0 at dragRadius. Halfway out it is 1 -
                    // sin(45°), about 0.29.
                    const float force =
                        (1.0f + std::sin(-1.5707964f * (dist / dragRadius))) * dragForce;
                    const float mx = l * e * force * fingers[f].dx;
                    const float my = l * e * force * fingers[f].dy;
                    t.x += mx, t.y += my;
                    // Stretching uses elasticity up: a pull of 0.189 costs 0.1. The clamp stops it
                    // at 0, where further drags no longer move the vertex.
                    e = std::max(0.0f, e - std::sqrt(mx * mx + my * my) / elasticDistance);
                }
                if (dist <= rMax) {
                    auto smoother = [](float s) {
                        // Falls from 1 at s = 0 through 0.5 at s = 0.5 to 0 at s = 1, flat at both
                        // ends, so the dent has no crease. The inputs are clamped because the
                        // polynomial leaves that range beyond 1.
                        return 1.0f - s * s * s * (10.0f + s * (6.0f * s - 15.0f));
                    };
                    const float a = std::clamp(dist / rMin, 0.0f, 1.0f);
                    const float c = std::clamp(dist / rMax, 0.0f, 1.0f);
                    const float zInner = z0 + l * smoother(a) * (rMin / rMax) * pressDepth;
                    const float zOuter = z0 + l * smoother(c) * pressDepth;
                    // The press acts in two stages. Right under the finger the target jumps to at
                    // least 1.9 × 0.66 / 0.99 = 1.27, then closes 3 / 60 = 5% of the gap to 1.9
                    // each frame. The maximum keeps a lighter touch from lifting a deeper dent.
                    t.z = std::max(t.z, zInner);
                    if (t.z < zOuter) t.z += (zOuter - t.z) * dt * pressForce;
                }
            }
            targets[i] = t;
            elasticities[i] = e;
        }
        // At 60 frames a second r is 0.005 and u is about 0.167: a target loses 0.5% of its offset
        // a frame, while a vertex closes a sixth of its distance to the target.
        const float r = dt * 0.3f, u = dt * 10.0f;
        for (int i = 0; i < n; ++i) {
            const V3 h = rest[i];
            V3 t = targets[i];
            // The target relaxes before the vertex moves, so the vertex follows this frame's
            // value.
            t.x += (h.x - t.x) * r, t.y += (h.y - t.y) * r, t.z += (h.z - t.z) * r;
            targets[i] = t;
            Record& v = records[i];
            v.p.x += (t.x - v.p.x) * u, v.p.y += (t.y - v.p.y) * u, v.p.z += (t.z - v.p.z) * u;
            // The divisor equals pressDepth, so a full press reads as 1.
            v.uv[2] = std::clamp(std::abs(h.z - v.p.z) / 1.9f, 0.0f, 1.0f);
            // Recovery is a fixed step, not a share of what is missing: from 0 back to 1 takes
            // about 200 frames.
            elasticities[i] = std::min(1.0f, elasticities[i] + r);
        }
        const int triangleCount = static_cast<int>(triangleNormals.size());
        for (int t = 0; t < triangleCount; ++t) {
            const V3 a = records[triangles[3 * t]].p, b = records[triangles[3 * t + 1]].p;
            const V3 c = records[triangles[3 * t + 2]].p;
            const V3 ab{b.x - a.x, b.y - a.y, b.z - a.z}, ac{c.x - a.x, c.y - a.y, c.z - a.z};
            // Normals are brought to unit length here, so large and small triangles weigh the same
            // in the vertex sums.
            triangleNormals[t] = Unit(
                {ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x});
        }
        for (int i = 0; i < n; ++i) {
            const int* s = &slots[6 * static_cast<std::size_t>(i)];
            V3 sum = triangleNormals[s[0]];
            for (int j = 1; j < 6; ++j) {
                const V3 m = triangleNormals[s[j]];
                sum.x += m.x, sum.y += m.y, sum.z += m.z;
            }
            records[i].n = Unit(sum);
        }
        std::memcpy(uploaded.data(), records.data(), records.size() * sizeof(Record));
    }
};

void BM_FloorSlimeFrame(benchmark::State& state) {
    const Grid grid = kGrids[state.range(0)];
    FloorGrid floor;
    floor.Build(grid);
    const float radius = grid.height / 3;
    Circles circles;
    float x0, y0, x1, y1;
    circles.Place(radius, x0, y0, x1, y1);
    Finger fingers[2] = {{x0, y0, 0, 0}, {x1, y1, 0, 0}};
    for (auto _ : state) {
        circles.t += 0.05f;
        circles.Place(radius, x0, y0, x1, y1);
        // The movement is worked out from the old position before the assignment replaces it. The
        // fingers start with no movement, at the same places as in BM_SlimeFrame.
        fingers[0] = {x0, y0, x0 - fingers[0].x, y0 - fingers[0].y};
        fingers[1] = {x1, y1, x1 - fingers[1].x, y1 - fingers[1].y};
        floor.Frame(fingers, 2, kFrame);
        benchmark::DoNotOptimize(floor.uploaded.data());
    }
    state.counters["vertices"] = static_cast<double>(floor.records.size());
}
BENCHMARK(BM_FloorSlimeFrame)->Arg(0)->Arg(1)->ArgName("grid")->Unit(benchmark::kMicrosecond);

void BM_SlimeForcedRebuild(benchmark::State& state) {
    const Grid grid = kGrids[state.range(0)];
    // One thread, to match the floor's single-threaded build.
    auto limit = Threads(1);
    Scene scene(grid, false);
    for (auto _ : state) scene.slime->RebuildWithSize(grid.width, grid.height, true);
}
BENCHMARK(BM_SlimeForcedRebuild)->Arg(0)->Arg(1)->ArgName("grid")->Unit(benchmark::kMicrosecond);

void BM_FloorSlimeRebuild(benchmark::State& state) {
    const Grid grid = kGrids[state.range(0)];
    for (auto _ : state) {
        // Made anew in each iteration, so allocating and zeroing the arrays counts towards the
        // rebuild.
        FloorGrid floor;
        floor.Build(grid);
        benchmark::DoNotOptimize(floor.uploaded.data());
    }
}
BENCHMARK(BM_FloorSlimeRebuild)->Arg(0)->Arg(1)->ArgName("grid")->Unit(benchmark::kMicrosecond);

// Shared with the floor so both place the same number: a tenth of 1001 × 1001 vertices, rounded to
// 100,200.
constexpr float kDecorationFill = 0.1f;

void BM_DecorationsFrame(benchmark::State& state) {
    auto limit = Threads(static_cast<int>(state.range(0)));
    Scene scene(kGrids[1], false);
    scene.slime->SetEnableInput(false);
    auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<DecorationSpawner>();
    spawner->SetSlime(scene.slime);
    DecorationInfo kind;
    kind.fill = kDecorationFill;
    kind.mesh = engine::Mesh::Create();
    kind.material = engine::Material::Create("Decoration");
    // These two offsets and the rotation limit reappear as the numbers 0.1, 0.2 and 360 in
    // BM_FloorDecorations; change them together.
    kind.normalOffset = 0.1f;
    kind.pressOffset = 0.2f;
    kind.maxRotation = {360, 360, 360};
    spawner->DecorationInfos() = {kind};
    scene.world.RunFrames(2, kFrame);
    for (auto _ : state) scene.world.Step(kFrame);
    state.counters["decorations"] =
        static_cast<double>(spawner->ParticleSystems().front()->particleCount());
}
BENCHMARK(BM_DecorationsFrame)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMicrosecond);

// A particle record of the same size as the engine's, and the placement in a loop.
struct FloorParticle {
    // The fields pack into 72 bytes, so each of the frame's two copies moves about 7.2 MB. The
    // loop writes only position, rotation3D and startSize; the others are there for their weight
    // in the copies.
    V3 position, velocity;
    float startLifetime, remainingLifetime, startSize;
    float color[4];
    float rotation;
    V3 rotation3D;
    std::uint32_t seed;
};
struct Q {
    float x, y, z, w;
};
// The product turns by b first and then by a, so the order of the arguments matters.
Q Mul(const Q& a, const Q& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Forward n, up y: the basis (right, up', n) as a rotation.
Q Look(const V3& f) {
    V3 r{f.z, 0, -f.x};  // up × f
    const float rl = std::sqrt(r.x * r.x + r.z * r.z);
    // A direction straight up or down has no sideways part to build the basis from, so it gets no
    // rotation instead of a division by zero.
    if (rl == 0) return {0, 0, 0, 1};
    r = {r.x / rl, 0, r.z / rl};
    const V3 u{f.y * r.z, f.z * r.x - f.x * r.z, -f.y * r.x};
    const float m00 = r.x, m11 = u.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    }
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    return {(f.x + r.z) / s, (u.z + f.y) / s, 0.25f * s, (r.y - u.x) / s};
}

void BM_FloorDecorations(benchmark::State& state) {
    FloorGrid floor;
    floor.Build(kGrids[1]);
    // Frame is not run here to compute normals, so the flat panel's normal is set by hand.
    for (auto& r : floor.records) r.n = {0, 0, -1};
    const std::size_t count =
        static_cast<std::size_t>(std::nearbyint(kDecorationFill * floor.records.size()));
    std::vector<int> indices(floor.records.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::mt19937 random(1);
    // Shuffling a list of all indices and using its first entries gives each decoration a
    // different vertex, scattered through memory. The fixed seed repeats the same layout in each
    // run.
    std::shuffle(indices.begin(), indices.end(), random);
    std::vector<V3> rotations(count);
    std::uniform_real_distribution<float> angle(0, 360);
    for (auto& r : rotations) r = {angle(random), angle(random), angle(random)};
    std::vector<FloorParticle> system(count), buffer(count);
    for (auto _ : state) {
        std::memcpy(buffer.data(), system.data(), count * sizeof(FloorParticle));
        for (std::size_t i = 0; i < count; ++i) {
            const Record& v = floor.records[static_cast<std::size_t>(indices[i])];
            const V3 n = v.n;
            const float a = v.uv[2];
            FloorParticle& p = buffer[i];
            // The offset along the normal is 0.1 - 0.2 × a: 0.1 above an untouched surface, 0 at
            // half press and 0.1 below at full press. The grid is never stepped, so a is 0 here.
            p.position = {v.p.x - n.x * a * 0.2f + n.x * 0.1f, v.p.y - n.y * a * 0.2f + n.y * 0.1f,
                          v.p.z - n.z * a * 0.2f + n.z * 0.1f};
            if (n.x != 0 || n.y != 0 || n.z != 0) {
                // Degrees to radians; the sines and cosines below take half of each angle, as a
                // quaternion needs.
                const V3 r{rotations[i].x * 0.017453292f, rotations[i].y * 0.017453292f,
                           rotations[i].z * 0.017453292f};
                const float sx = std::sin(r.x / 2), cx = std::cos(r.x / 2);
                const float sy = std::sin(r.y / 2), cy = std::cos(r.y / 2);
                const float sz = std::sin(r.z / 2), cz = std::cos(r.z / 2);
                // Combines the three turns in a fixed order: about z first, then x, then y.
                const Q spin{sx * cy * cz + sy * sz * cx, sy * cx * cz - sx * sz * cy,
                             sz * cx * cy - sx * sy * cz, cx * cy * cz + sx * sy * sz};
                const Q q = Mul(Look(n), spin);
                const float t = 2 * (q.y * q.z - q.x * q.w);
                p.rotation3D = {-std::asin(t) * 57.29578f,
                                std::atan2(2 * (q.z * q.x + q.y * q.w),
                                           q.z * q.z + q.w * q.w - q.x * q.x - q.y * q.y) *
                                    57.29578f,
                                std::atan2(2 * (q.x * q.y + q.z * q.w),
                                           q.y * q.y + q.w * q.w - q.x * q.x - q.z * q.z) *
                                    57.29578f};
            }
            p.startSize = 1;
        }
        std::memcpy(system.data(), buffer.data(), count * sizeof(FloorParticle));
        benchmark::DoNotOptimize(system.data());
    }
    state.counters["decorations"] = static_cast<double>(count);
}
BENCHMARK(BM_FloorDecorations)->Unit(benchmark::kMicrosecond);

}  // namespace

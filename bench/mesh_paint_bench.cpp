// Painting a mesh as the rocket activities do: BM_MeshPaintDab is one dab of a finger moving over
// a mesh whose texture space is covered whole, on the 512 × 512 textures of a paint target (one
// texture-space draw of the mesh, a copy of the mask, a spread copy of it). Its bytes per second
// count four bytes per texel of each of the three passes, read against BM_MemcpySameBytes
// (raster_bench.cpp).
#include <benchmark/benchmark.h>

#include <cmath>

#include "coloring/painting/paint_manager.h"
#include "coloring/painting/paintable.h"
#include "engine/loop/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

using Game::Levels::Activities::Activities::Shared::PaintingSystem::Paintable;

void BM_MeshPaintDab(benchmark::State& state) {
    engine::World world;
    auto* manager = engine::SceneObject::Create("PaintManager")->AddComponent<PaintManager>();
    auto* go = engine::SceneObject::Create("Rocket");
    engine::Mesh* mesh = engine::Mesh::Create();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>();
    auto* target = go->AddComponent<Paintable>();
    target->SetPaintManager(manager);
    world.RunFrames(1);
    float t = 0;
    for (auto _ : state) {
        manager->Paint(target, {std::sin(t) * 0.8f, std::cos(t * 0.7f) * 0.8f, 0}, 0.1f, 0.5f,
                       1.0f);
        t += 0.05f;
    }
    const double side = Paintable::TEXTURE_SIZE;
    state.SetBytesProcessed(
        static_cast<int64_t>(static_cast<double>(state.iterations()) * side * side * 4.0 * 3.0));
}
BENCHMARK(BM_MeshPaintDab)->Unit(benchmark::kMicrosecond);

}  // namespace

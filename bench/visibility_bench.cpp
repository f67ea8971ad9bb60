// The render phase's visibility pass over 10,000 renderers and two cameras, against a bare loop
// of the same bounds tests over a plain array (docs/benchmarks.md, "Visibility").
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/camera/camera.h"
#include "engine/loop/world.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility_pass.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {

using namespace engine;

constexpr int kRenderers = 10'000;

// Renderers spread on a grid in front of and around two cameras, half of them in view.
Vector3 Spot(int i) {
    return {static_cast<float>(i % 100) - 50.0f, static_cast<float>((i / 100) % 10),
            static_cast<float>(i / 1000) * 10.0f - 20.0f};
}

void AddCameras() {
    SceneObject::Create("Left")->AddComponent<Camera>()->transform()->SetPosition({-10, 3, -30});
    SceneObject::Create("Right")->AddComponent<Camera>()->transform()->SetPosition({10, 3, -30});
}

void BM_VisibilityPass(benchmark::State& state) {
    World world;
    AddCameras();
    for (int i = 0; i < kRenderers; ++i) {
        auto* go = SceneObject::Create("R");
        go->transform()->SetPosition(Spot(i));
        go->AddComponent<Renderer>();
    }
    auto& pass = VisibilityPass::Current();
    for (auto _ : state) {
        pass.Run();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_VisibilityPass)->Unit(benchmark::kMicrosecond);

// The same two cameras' view planes and the same bounds tests over a plain array of boxes.
void BM_VisibilityFloor(benchmark::State& state) {
    World world;
    AddCameras();
    std::vector<ViewPlanes> views;
    for (auto* c : {SceneObject::Find("Left"), SceneObject::Find("Right")}) {
        auto* camera = c->GetComponent<Camera>();
        views.push_back(ViewPlanes::Of(camera->projectionMatrix() * camera->worldToCameraMatrix()));
    }
    std::vector<Bounds> boxes;
    for (int i = 0; i < kRenderers; ++i) boxes.emplace_back(Spot(i), Vector3::zero());
    std::vector<char> visible(boxes.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            bool seen = false;
            for (const ViewPlanes& v : views)
                if (v.Sees(boxes[i])) {
                    seen = true;
                    break;
                }
            visible[i] = seen;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_VisibilityFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

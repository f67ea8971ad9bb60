// One frame of the loop under load: many components with per-frame callbacks, many live
// routines. The work inside each callback is a token, so the figures are the loop's own cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/loop/time.h"
#include "engine/loop/world.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public engine::GameBehaviour {
public:
    void Update() override { value_ += engine::Time::deltaTime(); }
    void LateUpdate() override { value_ *= 0.5f; }

private:
    float value_ = 0;
};

class Host : public engine::GameBehaviour {};

engine::Routine Spin(long long& counter) {
    for (;;) {
        ++counter;
        co_await engine::NextFrame{};
    }
}

// Starts run in the first frame; the timing covers steady frames only.
void Settle(engine::World& world) {
    world.RunFrames(2, kFrame);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::World world;
    Settle(world);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithComponents(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    for (int64_t i = 0; i < count; ++i)
        engine::SceneObject::Create("Ticker")->AddComponent<Ticker>();
    Settle(world);
    for (auto _ : state) world.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutines(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    long long resumed = 0;
    for (int64_t i = 0; i < count; ++i) host->StartCoroutine(Spin(resumed));
    Settle(world);
    for (auto _ : state) world.Step(kFrame);
    benchmark::DoNotOptimize(resumed);
    state.counters["routines"] = static_cast<double>(world.liveRoutineCount());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRoutines)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

void BuildTickers(int64_t count) {
    for (int64_t i = 0; i < count; ++i)
        engine::SceneObject::Create("Ticker")->AddComponent<Ticker>();
}

// A whole world's life: made, filled, two frames run (the starts and one steady frame), ended.
void BM_WorldLifetime(benchmark::State& state) {
    const auto count = state.range(0);
    for (auto _ : state) {
        engine::World world;
        BuildTickers(count);
        Settle(world);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldLifetime)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The end of that life alone: the world's destructor over its objects.
void BM_WorldTeardown(benchmark::State& state) {
    const auto count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        BuildTickers(count);
        Settle(*world);
        state.ResumeTiming();
        world.reset();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldTeardown)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

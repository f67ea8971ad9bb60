// Tweens under load: one frame with many running tweens, and with many tweens that something
// awaits. Each figure is one steady frame, World::Step(1/60 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/tweens/transform_from_to_tween.h"
#include "engine/loop/world.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_wait.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Host : public engine::GameBehaviour {};

// Starts and the tween library's set-up run in the first frames; the timing covers steady frames.
void Settle(engine::World& world) {
    world.RunFrames(2, kFrame);
}

// Float tweens on their own values, looping for ever so none ends while it is measured.
void BM_RunningTweens(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    std::vector<float> values(static_cast<std::size_t>(count));
    for (auto& v : values)
        engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
            ->SetLoops(-1);
    Settle(world);
    for (auto _ : state) world.Step(kFrame);
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(engine::Tween::TotalPlayingTweens());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunningTweens)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// N float tweens that all end in the measured frame, behind as many that play on: the frame
// steps every one and despawns the ended half.
void BM_TweensEndingInOneFrame(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    const auto n = static_cast<std::size_t>(count);
    std::vector<float> values(n * 2);
    auto make = [&](std::size_t i, float duration, int loops) {
        float& v = values[i];
        engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            ->SetLoops(loops);
    };
    for (std::size_t i = 0; i < n; ++i) make(n + i, 2.0f, -1);
    Settle(world);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < n; ++i) make(i, kFrame / 2, 1);
        state.ResumeTiming();
        world.Step(kFrame);
    }
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(engine::Tween::TotalPlayingTweens());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweensEndingInOneFrame)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

// Library tweens, each awaited by a routine that polls it every frame.
void BM_AwaitedLibraryTweens(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    std::vector<float> values(static_cast<std::size_t>(count));
    for (auto& v : values) {
        auto t = engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6f);
        host->StartCoroutine(engine::WaitForCompletion(t));
    }
    Settle(world);
    for (auto _ : state) world.Step(kFrame);
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = static_cast<double>(count);
}
BENCHMARK(BM_AwaitedLibraryTweens)->Arg(1'000)->Unit(benchmark::kMicrosecond);

// The game's awaitable moves: each re-schedules itself once per frame on the main-thread
// scheduler, and an async flow awaits its task.
engine::Task<> AwaitMove(std::shared_ptr<Game::Levels::Activities::Activities::Farm::SortItOut::
                                             Utils::AsyncTweens::TransformFromToTween>
                             move) {
    co_await move->Task();
}

void BM_AwaitableTweens(benchmark::State& state) {
    using Game::Levels::Activities::Activities::Farm::SortItOut::Utils::AsyncTweens::
        TransformFromToTween;
    engine::World world;
    const auto count = state.range(0);
    std::vector<engine::Task<>> flows;
    for (int64_t i = 0; i < count; ++i) {
        auto* target = engine::SceneObject::Create("Mover")->transform();
        auto move = std::make_shared<TransformFromToTween>(target, engine::Vector3(0, 0, 0),
                                                           engine::Vector3(0, 10, 0), 1e6f);
        move->Start();
        flows.push_back(AwaitMove(move));
    }
    Settle(world);
    for (auto _ : state) world.Step(kFrame);
    state.counters["tweens"] = static_cast<double>(count);
}
BENCHMARK(BM_AwaitableTweens)->Arg(1'000)->Unit(benchmark::kMicrosecond);

// Killing N running float tweens at once, outside a frame (a level's clean-up).
void BM_KillAllTweens(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    std::vector<float> values(static_cast<std::size_t>(count));
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& v : values)
            engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
                ->SetLoops(-1);
        Settle(world);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::Tween::KillAllTweens());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_KillAllTweens)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Killing the N tweens of one target among 2N running ones (an object's clean-up), every other
// tween in the list its.
void BM_KillTweensOfTarget(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    std::vector<float> values(static_cast<std::size_t>(2 * count));
    int target = 0;
    int other = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < values.size(); ++i) {
            float& v = values[i];
            engine::Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
                ->SetLoops(-1)
                ->SetTarget(i % 2 ? &other : &target);
        }
        Settle(world);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::Tween::KillTweens(&target));
        state.PauseTiming();
        engine::Tween::KillAllTweens();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_KillTweensOfTarget)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(30'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

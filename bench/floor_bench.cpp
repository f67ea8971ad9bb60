// The bare floors the engine's frame figures are read against: the same work with nothing of the
// engine around it. docs/benchmarks.md gives each engine figure as a ratio to its floor, since
// ratios from one run hold where absolute times on a shared machine do not.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct FloorClock {
    float deltaTime = kFrame;
};

// Heap objects with the two virtual callbacks of the component benchmark's Ticker.
class FloorBehaviour {
public:
    explicit FloorBehaviour(const FloorClock& clock) : clock_(clock) {}
    virtual ~FloorBehaviour() = default;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;

protected:
    const FloorClock& clock_;
};

class FloorTicker final : public FloorBehaviour {
public:
    using FloorBehaviour::FloorBehaviour;
    void Update() override { value_ += clock_.deltaTime; }
    void LateUpdate() override { value_ *= 0.5f; }

private:
    float value_ = 0;
};

void BM_FloorComponents(benchmark::State& state) {
    FloorClock clock;
    std::vector<std::unique_ptr<FloorBehaviour>> objects;
    for (int64_t i = 0; i < state.range(0); ++i)
        objects.push_back(std::make_unique<FloorTicker>(clock));
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        for (auto& o : objects) o->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloorComponents)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Bare coroutines, each suspended on every frame, resumed in order by a list of handles.
struct FloorRoutine {
    struct promise_type {
        FloorRoutine get_return_object() {
            return FloorRoutine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

FloorRoutine FloorSpin(long long& counter) {
    for (;;) {
        ++counter;
        co_await std::suspend_always{};
    }
}

void BM_FloorRoutines(benchmark::State& state) {
    long long resumed = 0;
    std::vector<std::coroutine_handle<>> scheduler;
    for (int64_t i = 0; i < state.range(0); ++i) scheduler.push_back(FloorSpin(resumed).handle);
    for (auto _ : state) {
        for (auto h : scheduler)
            if (!h.done()) h.resume();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(resumed);
    for (auto h : scheduler) h.destroy();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloorRoutines)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Plain structs eased (out-quad, the tweens' default) and lerped into a float through a pointer,
// looping like the tween benchmark's tweens.
struct FloorTween {
    float* target;
    float from, to, duration, position;
};

void BM_FloorTweens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<FloorTween> tweens;
    for (auto& v : values) tweens.push_back({&v, v, 1.0f, 2.0f, 0.0f});
    for (auto _ : state) {
        for (auto& t : tweens) {
            t.position += kFrame;
            if (t.position >= t.duration) t.position -= t.duration;
            float u = t.position / t.duration;
            float eased = -u * (u - 2);
            *t.target = t.from + (t.to - t.from) * eased;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FloorTweens)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace

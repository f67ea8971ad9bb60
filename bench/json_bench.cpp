// The bounded JSON reader (`ParseJsonInput`: its depth pass, then the parse) against a plain parse
// of the same text by the JSON library, in the same run. The text is one array of N empty
// objects, the shape a campaign or remote configuration at its size cap can take; the reader's
// time per object should stay flat in N and within a small factor of the plain parse's.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/json_input.h"

namespace {

std::string EmptyObjects(benchmark::IterationCount count) {
    std::string text = "[";
    for (benchmark::IterationCount i = 0; i < count; ++i) text += i ? ",{}" : "{}";
    return text + "]";
}

void BM_JsonInputObjects(benchmark::State& state) {
    const std::string text = EmptyObjects(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseJsonInput(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JsonInputObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParseObjects(benchmark::State& state) {
    const std::string text = EmptyObjects(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainJsonParseObjects)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

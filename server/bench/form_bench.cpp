// Decoding of form bodies with one long list ("a[]=…" repeated): the time
// per field should stay flat as the list grows.
#include "http/form.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

void DecodeLongList(benchmark::State& state) {
    const auto fields = static_cast<std::size_t>(state.range(0));
    std::string body;
    for (std::size_t i = 0; i < fields; ++i) body += i ? "&a[]=1" : "a[]=1";
    for (auto _ : state) {
        auto decoded = pexo::server::decode_form(body);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * fields));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DecodeLongList)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Lookup + decode of real bundle entries, beside a bare Brotli decode of the
// same bytes: the difference is the lookup's own overhead.
#include "core/asset_table.hpp"

#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <algorithm>
#include <memory>

extern "C" const unsigned char pexo_bundle_data[];

namespace {

const pexo::AssetEntry& largest() {
    const auto entries = pexo::embedded_bundle().entries();
    return *std::max_element(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.size < b.size; });
}

void BareDecode(benchmark::State& state, const pexo::AssetEntry& e) {
    // A fresh output buffer each time, as any server of the bytes needs.
    for (auto _ : state) {
        auto out = std::make_unique_for_overwrite<std::uint8_t[]>(e.size);
        std::size_t n = e.size;
        BrotliDecoderDecompress(e.compressed_size, pexo_bundle_data + e.offset, &n, out.get());
        benchmark::DoNotOptimize(out.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * e.size));
}

void Lookup(benchmark::State& state, const char* path) {
    for (auto _ : state) {
        auto a = pexo::lookup(pexo::embedded_bundle(), path, nullptr);
        benchmark::DoNotOptimize(a->body.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto& big = largest();
    static const std::string big_key(big.key);
    const auto* page = pexo::embedded_bundle().find("/pages/settings.html");
    benchmark::RegisterBenchmark("bare_decode/largest", [&](benchmark::State& s) { BareDecode(s, big); });
    benchmark::RegisterBenchmark("lookup_decode/largest", [](benchmark::State& s) { Lookup(s, big_key.c_str()); });
    benchmark::RegisterBenchmark("bare_decode/settings_page", [page](benchmark::State& s) { BareDecode(s, *page); });
    benchmark::RegisterBenchmark("lookup_decode/settings_page",
                                 [](benchmark::State& s) { Lookup(s, "/pages/settings.html"); });
    benchmark::RegisterBenchmark("lookup_decode/settings_fallback",
                                 [](benchmark::State& s) { Lookup(s, "/pages/settings"); });
    std::printf("largest entry: %s, %zu bytes (%zu compressed)\n", big_key.c_str(), big.size, big.compressed_size);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// codieren and decodieren on 1 MB and 10 MB of German-like text, in input
// bytes per second: equal rates show that the cost grows linearly.
#include "texte.h"

#include "coder/Huffman.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

const TZeilen& text(std::size_t bytes) {
    static std::map<std::size_t, TZeilen> texte;
    auto it = texte.find(bytes);
    if (it == texte.end()) {
        // Copied in one piece, away from the generator's temporaries.
        const TZeilen erzeugt = bench::deutscherText(bytes);
        it = texte.emplace(bytes, erzeugt).first;
    }
    return it->second;
}

void BM_codieren(benchmark::State& state) {
    const TZeilen& eingabe = text(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto k = std::make_unique<Tkomprimierung>();
        TZeilen binaer, ascii;
        k->codieren(eingabe, binaer, ascii);
        if (k->fehler != 0)
            state.SkipWithError("fehler != 0");
        benchmark::DoNotOptimize(ascii.size());
        state.PauseTiming(); // freeing the results is not part of codieren
        binaer = TZeilen();
        ascii = TZeilen();
        k.reset();
        malloc_trim(0); // the next round starts from a clean heap, untimed
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bench::groesse(eingabe)));
}

void BM_decodieren(benchmark::State& state) {
    const TZeilen& eingabe = text(static_cast<std::size_t>(state.range(0)));
    Tkomprimierung k;
    TZeilen ascii;
    {
        // The packed lines are copied before the bit strings are freed, so
        // that no holes lie between them.
        TZeilen b, a;
        k.codieren(eingabe, b, a);
        ascii = a;
    }
    for (auto _ : state) {
        TZeilen aus;
        k.decodieren(ascii, aus);
        benchmark::DoNotOptimize(aus.size());
        state.PauseTiming();
        if (aus != eingabe)
            state.SkipWithError("decodiert nicht zurück");
        aus = TZeilen();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bench::groesse(eingabe)));
}

} // namespace

BENCHMARK(BM_codieren)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_decodieren)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

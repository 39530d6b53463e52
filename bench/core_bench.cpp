// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Digit generation and the conversion core, timed. BM_ToCharsFloor is the
// floor: std::to_chars of a float at 7 significant digits into a buffer. The
// bodies are core_bodies.h's, which the instruction count gate counts.

#include <benchmark/benchmark.h>

#include "bench/core_bodies.h"

namespace zimrol {
namespace {

template <class Body>
void Loop(benchmark::State& state, Body& body) {
  for (auto _ : state) body.Run();
}

void BM_ToCharsFloor(benchmark::State& state) {
  bench::ToCharsFloor body;
  Loop(state, body);
}
BENCHMARK(BM_ToCharsFloor);

void BM_FormatValue(benchmark::State& state) {
  bench::FormatValueRun body;
  Loop(state, body);
}
BENCHMARK(BM_FormatValue);

void BM_Keystroke(benchmark::State& state) {
  bench::Keystroke body(kUnits[static_cast<std::size_t>(state.range(0))]);
  Loop(state, body);
}
BENCHMARK(BM_Keystroke)->DenseRange(0, 3);

}  // namespace
}  // namespace zimrol

BENCHMARK_MAIN();

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Digit generation and the conversion core, timed. BM_ToCharsFloor is the
// floor: std::to_chars of a float at 7 significant digits into a buffer.
// BM_CoreKey/N is row N of bench/key_rows.h: its key and the key that
// undoes it. The bodies are core_bodies.h's, which the instruction count
// gate counts.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/core_bodies.h"
#include "bench/key_rows.h"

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

void BM_CoreKey(benchmark::State& state) {
  const bench::KeyRow& row = bench::kKeyRows[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(row.name));
  bench::CoreKeys body(row);
  // Both keys of the row in each iteration: stopping the clock for the
  // second would cost more than a key.
  for (auto _ : state) {
    body.Run();
    body.Undo();
  }
}
BENCHMARK(BM_CoreKey)->DenseRange(0, static_cast<int>(bench::kKeyRows.size()) - 1);

}  // namespace
}  // namespace zimrol

BENCHMARK_MAIN();

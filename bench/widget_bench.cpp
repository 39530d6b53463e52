// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A row's key (bench/key_rows.h) into the real window, with the repaint of
// every label it rewrites (BM_WindowKey/N), against the same key into the
// window of plain controls given the same texts (BM_FloorKey/N), timed;
// offscreen. The bodies are widget_bodies.h's, which the instruction count
// gate counts; the key that undoes the measured one is left out of the time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "bench/key_rows.h"
#include "bench/widget_bodies.h"

namespace zimrol {
namespace {

template <class Body>
void Keys(benchmark::State& state, Body& body) {
  if (!body.ready()) {
    state.SkipWithError("the window did not take the row's text");
    return;
  }
  for (auto _ : state) {
    body.Run();
    state.PauseTiming();
    body.Undo();
    state.ResumeTiming();
  }
}

const bench::KeyRow& RowOf(benchmark::State& state) {
  const bench::KeyRow& row = bench::kKeyRows[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(row.name));
  return row;
}

void BM_WindowKey(benchmark::State& state) {
  bench::WindowKeys body(RowOf(state));
  Keys(state, body);
}
BENCHMARK(BM_WindowKey)->DenseRange(0, static_cast<int>(bench::kKeyRows.size()) - 1);

void BM_FloorKey(benchmark::State& state) {
  const bench::KeyRow& row = RowOf(state);
  // The window's texts before and after the key, for the floor to show.
  bench::KeyTexts texts;
  {
    bench::WindowKeys window(row);
    texts = bench::TextsAround(window);
  }
  bench::FloorKeys body(row, texts);
  Keys(state, body);
}
BENCHMARK(BM_FloorKey)->DenseRange(0, static_cast<int>(bench::kKeyRows.size()) - 1);

}  // namespace
}  // namespace zimrol

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

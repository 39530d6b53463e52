// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One key event into the radian box of the real window, through every label
// it rewrites, against the same event into a bare QLineEdit, timed. The
// bodies are widget_bodies.h's, which the instruction count gate counts.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/widget_bodies.h"

namespace {

void BM_LineEditFloor(benchmark::State& state) {
  zimrol::bench::LineEditFloor body;
  for (auto _ : state) body.Run();
}
BENCHMARK(BM_LineEditFloor);

void BM_WidgetKeystroke(benchmark::State& state) {
  zimrol::bench::WidgetKeystroke body;
  for (auto _ : state) body.Run();
  if (!body.LabelsFollowed()) state.SkipWithError("labels did not follow");
}
BENCHMARK(BM_WidgetKeystroke);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

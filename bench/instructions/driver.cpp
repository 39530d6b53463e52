// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmark bodies, for counting under callgrind: each body runs a
// while uncounted (caches and glyphs warm), then a fixed number of times
// between a reset of callgrind's counts and a dump named after its
// benchmark. bench/instructions/run reads the dumps. Outside valgrind the
// requests do nothing and the driver only runs the bodies.
//
//   instruction_driver [runs]      (default 2000)

#include <valgrind/callgrind.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/core_bodies.h"
#include "bench/widget_bodies.h"

namespace {

constexpr int kWarmUpRuns = 200;

template <class Body>
void Count(const char* name, Body& body, int runs) {
  for (int i = 0; i < kWarmUpRuns; ++i) body.Run();
  CALLGRIND_ZERO_STATS;
  for (int i = 0; i < runs; ++i) body.Run();
  CALLGRIND_DUMP_STATS_AT(name);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  using namespace zimrol;

  bench::ToCharsFloor to_chars;
  Count("BM_ToCharsFloor", to_chars, runs);
  bench::FormatValueRun format;
  Count("BM_FormatValue", format, runs);
  for (const Unit unit : kUnits) {
    bench::Keystroke keystroke(unit);
    const std::string name = "BM_Keystroke/" + std::to_string(IndexOf(unit));
    Count(name.c_str(), keystroke, runs);
  }

  bench::LineEditFloor line_edit;
  Count("BM_LineEditFloor", line_edit, runs);
  bench::WidgetKeystroke widget;
  Count("BM_WidgetKeystroke", widget, runs);
  if (!widget.LabelsFollowed()) {
    std::fprintf(stderr, "instruction_driver: the labels did not follow the keys\n");
    return 1;
  }
  std::printf("runs=%d\n", runs);
  return 0;
}

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmark bodies, for counting under callgrind, which runs this with
// collection off: each body runs a while uncounted (caches and glyphs warm),
// then a fixed number of times with collection on around each measured key
// (Run) and off around the key that undoes it, and its counts are dumped
// under its name. bench/instructions/run reads the dumps, and from the
// lines "body NAME RUNS" this prints, how many runs each holds. Outside
// valgrind the requests do nothing and the driver only runs the bodies and
// checks them.
//
//   instruction_driver [runs]      (default 80)

#include <valgrind/callgrind.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/core_bodies.h"
#include "bench/key_rows.h"
#include "bench/widget_bodies.h"

namespace {

constexpr int kWarmUpRuns = 20;

// A body that leaves its state as it found it: counted whole.
template <class Body>
void CountLoop(const std::string& name, Body& body, int runs) {
  for (int i = 0; i < kWarmUpRuns; ++i) body.Run();
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < runs; ++i) body.Run();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name.c_str());
  std::printf("body %s %d\n", name.c_str(), runs);
}

// A body of keys: the measured key counted, the one undoing it not.
template <class Body>
void CountKeys(const std::string& name, Body& body, int runs) {
  for (int i = 0; i < kWarmUpRuns; ++i) {
    body.Run();
    body.Undo();
  }
  CALLGRIND_ZERO_STATS;
  for (int i = 0; i < runs; ++i) {
    CALLGRIND_TOGGLE_COLLECT;
    body.Run();
    CALLGRIND_TOGGLE_COLLECT;
    body.Undo();
  }
  CALLGRIND_DUMP_STATS_AT(name.c_str());
  std::printf("body %s %d\n", name.c_str(), runs);
}

bool Fail(const zimrol::bench::KeyRow& row, const char* what) {
  std::fprintf(stderr, "instruction_driver: %s: %s\n", std::string(row.name).c_str(), what);
  return false;
}

// Whether a window's key gives the labels they are to show after it, and
// repaints every label it changes; and the other key the texts before.
template <class Window>
bool Check(const zimrol::bench::KeyRow& row, Window& window, const zimrol::bench::KeyTexts& texts) {
  using namespace zimrol;
  const bench::LabelTexts& before = texts.before;
  const bench::LabelTexts& after = texts.after;
  if (!window.ready()) return Fail(row, "the window did not show, or its box did not take the text");
  if (bench::LabelsOf(window) != before) return Fail(row, "the labels before the key are not the window's");
  const bench::PaintCounter painted(window);
  window.Run();
  if (bench::LabelsOf(window) != after) return Fail(row, "the labels after the key are not the window's");
  window.Undo();
  if (bench::LabelsOf(window) != before) return Fail(row, "the labels did not return with the text");
  for (const Place place : kPlaces) {
    if (before[IndexOf(place)] != after[IndexOf(place)] && painted.painted(place) < 2) {
      return Fail(row, "a label the keys change was not repainted after each");
    }
  }
  return true;
}

bool CountRow(const zimrol::bench::KeyRow& row, int runs) {
  using namespace zimrol;
  const std::string name(row.name);
  bench::CoreKeys core(row);
  CountKeys("core/" + name, core, runs);

  bench::KeyTexts texts;
  {
    bench::WindowKeys window(row);
    texts = bench::TextsAround(window);
    if (texts.before == texts.after) return Fail(row, "the key changed no label");
    if (!Check(row, window, texts)) return false;
    CountKeys("window/" + name, window, runs);
  }
  bench::FloorKeys floor(row, texts);
  if (!Check(row, floor, texts)) return false;
  CountKeys("floor/" + name, floor, runs);
  std::printf("row %s\n", name.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 80;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  using namespace zimrol;

  bench::ToCharsFloor to_chars;
  CountLoop("to_chars", to_chars, runs);
  bench::FormatValueRun format;
  CountLoop("FormatValue", format, runs);
  for (const bench::KeyRow& row : bench::kKeyRows) {
    if (!CountRow(row, runs)) return 1;
  }
  return 0;
}

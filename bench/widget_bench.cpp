// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One key event into the radian box of the real window, through every label
// it rewrites, against the same event into a bare QLineEdit. Offscreen, so
// no display is needed; painting is left out, as a key event only schedules it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "platform/system_clipboard.h"
#include "ui/main/form_main_window.h"
#include "ui/main/value_box.h"
#include "ui/main/value_label.h"

namespace {

// Alternates a digit and a backspace, so the text stays short and every
// event changes it.
template <class Widget>
void TypeAndErase(benchmark::State& state, Widget* box) {
  bool type = true;
  for (auto _ : state) {
    if (type) {
      QTest::keyClick(box, Qt::Key_1);
    } else {
      QTest::keyClick(box, Qt::Key_Backspace);
    }
    type = !type;
  }
}

void BM_LineEditFloor(benchmark::State& state) {
  QLineEdit edit;
  edit.setText(QStringLiteral("0.78"));
  edit.show();
  TypeAndErase(state, &edit);
}
BENCHMARK(BM_LineEditFloor);

void BM_WidgetKeystroke(benchmark::State& state) {
  zimrol::SystemClipboard clipboard;
  zimrol::FormMainWindow window(clipboard, ".");
  window.Load();
  zimrol::ValueBox* box = window.box(zimrol::Place::Radians);
  QTest::keyClicks(box, "0.78");
  TypeAndErase(state, box);
  // The labels followed every keystroke: the last one typed or erased.
  const QString expected = box->text() == QStringLiteral("0.78") ? QStringLiteral("44.69071°") : QStringLiteral("44.748°");
  if (window.label(zimrol::Place::Degrees)->text() != expected) state.SkipWithError("labels did not follow");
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

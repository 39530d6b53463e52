// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One key event into the radian box of the real window, through every label
// it rewrites, against the same event into a bare QLineEdit: the bodies that
// widget_bench times and the instruction count gate (bench/instructions)
// counts. Offscreen, so no display is needed; painting is left out, as a key
// event only schedules it. Each Run() is one key: a digit and a backspace in
// turn, so the text stays short and every key changes it.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QtTest>

#include "platform/system_clipboard.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

namespace zimrol::bench {

class KeyAlternation {
 public:
  void Click(QWidget* box) {
    QTest::keyClick(box, type_ ? Qt::Key_1 : Qt::Key_Backspace);
    type_ = !type_;
  }

 private:
  bool type_ = true;
};

class LineEditFloor {
 public:
  LineEditFloor() {
    edit_.setText(QStringLiteral("0.78"));
    edit_.show();
  }
  void Run() { keys_.Click(&edit_); }

 private:
  QLineEdit edit_;
  KeyAlternation keys_;
};

class WidgetKeystroke {
 public:
  WidgetKeystroke() : window_(clipboard_, ".") {
    window_.Load();
    QTest::keyClicks(box(), "0.78");
  }
  void Run() { keys_.Click(box()); }

  // Whether the labels followed every key: the last one typed or erased.
  bool LabelsFollowed() const {
    const QString expected =
        box()->text() == QStringLiteral("0.78") ? QStringLiteral("44.69071°") : QStringLiteral("44.748°");
    return window_.label(Place::Degrees)->text() == expected;
  }

 private:
  ValueBox* box() const { return window_.box(Place::Radians); }

  SystemClipboard clipboard_;
  FormMainWindow window_;
  KeyAlternation keys_;
};

}  // namespace zimrol::bench

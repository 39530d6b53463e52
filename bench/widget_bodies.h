// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A row's key (key_rows.h) into the real window, and the same key into its
// floor: the window made of plain controls (plain_window.h), whose labels
// are given the texts the real window showed, worked out beforehand, so
// that its key computes nothing. The bodies widget_bench times and the
// instruction count gate (bench/instructions) counts. Offscreen, so no
// display is needed; each key is followed by every event it posted, and so
// by the repaint of the box and of every label it rewrote, as the event
// loop would send them. Run() is the key measured, Undo() the other key,
// which gives the row's text before it again.

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QtTest>
#include <array>

#include "bench/key_rows.h"
#include "bench/plain_window.h"
#include "platform/system_clipboard.h"
#include "ui/main/form_main_window.h"
#include "ui/main/widgets/value_box.h"
#include "ui/main/widgets/value_label.h"

namespace zimrol::bench {

using LabelTexts = std::array<QString, kPlaceCount>;

// What a key left posted, the window's update request and so its repaint
// above all.
inline void Settle() { QCoreApplication::sendPostedEvents(); }

// Exposed and active, as a window manager leaves a window it shows: a box
// shows its caret, and takes keys, only in an active window.
inline bool Activate(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

template <class Window>
LabelTexts LabelsOf(const Window& window) {
  LabelTexts texts;
  for (const Place place : kPlaces) texts[IndexOf(place)] = window.label(place)->text();
  return texts;
}

// A row's two keys into a window's box, the events each posted sent after
// it. The window is the subclass's: it shows the row and then types the
// row's text in with Type().
class RowKeys {
 public:
  void Run() { Press(row_.erase); }
  void Undo() { Press(!row_.erase); }

  // Whether the window is active and its box holds the row's text.
  bool ready() const { return ready_; }

 protected:
  explicit RowKeys(const KeyRow& row) : row_(row) {}

  // The row's text typed into the box of a window that may have become
  // active, with the focus.
  void Type(QLineEdit* box, bool active) {
    box_ = box;
    box_->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box_, QString::fromStdString(TextBefore(row_)));
    Settle();
    ready_ = active && box_->text() == QString::fromStdString(TextBefore(row_));
  }

  const KeyRow& row_;

 private:
  void Press(bool erase) {
    if (erase) {
      QTest::keyClick(box_, Qt::Key_Backspace);
    } else {
      QTest::keyClick(box_, kDigit);
    }
    Settle();
  }

  QLineEdit* box_ = nullptr;
  bool ready_ = false;
};

class WindowKeys : public RowKeys {
 public:
  explicit WindowKeys(const KeyRow& row) : RowKeys(row), window_(clipboard_, ".") {
    window_.Load();
    const bool active = Activate(window_);
    window_.option(UnitOf(row.place))->click();
    Type(box(), active);
  }

  ValueBox* box() const { return window_.box(row_.place); }
  QLabel* label(Place place) const { return window_.label(place); }

 private:
  SystemClipboard clipboard_;
  FormMainWindow window_;
};

// The labels' texts before a key and after it.
struct KeyTexts {
  LabelTexts before;
  LabelTexts after;
};

// What the window's labels read before its key and after it; the key is
// undone again.
inline KeyTexts TextsAround(WindowKeys& window) {
  KeyTexts texts;
  texts.before = LabelsOf(window);
  window.Run();
  texts.after = LabelsOf(window);
  window.Undo();
  return texts;
}

class FloorKeys : public RowKeys {
 public:
  // The labels' texts the real window shows around the row's key.
  FloorKeys(const KeyRow& row, const KeyTexts& texts) : RowKeys(row), texts_{texts.before, texts.after} {
    window_.ShowRow(UnitOf(row.place));
    ShowLabels();
    window_.show();
    Type(box(), Activate(window_));
    // Every change of the text from here on is the other of the two.
    QObject::connect(box(), &QLineEdit::textChanged, &window_, [this] {
      after_ = !after_;
      ShowLabels();
    });
  }

  QLineEdit* box() const { return window_.box(row_.place); }
  QLabel* label(Place place) const { return window_.label(place); }

 private:
  void ShowLabels() {
    for (const Place place : kPlaces) label(place)->setText(texts_[after_ ? 1 : 0][IndexOf(place)]);
  }

  PlainWindow window_;
  std::array<LabelTexts, 2> texts_;
  bool after_ = false;
};

// Counts the repaints of the labels, to tell that a body's key really
// painted what it changed.
class PaintCounter : public QObject {
 public:
  template <class Window>
  explicit PaintCounter(const Window& window) {
    for (const Place place : kPlaces) {
      labels_[IndexOf(place)] = window.label(place);
      labels_[IndexOf(place)]->installEventFilter(this);
    }
  }
  ~PaintCounter() override {
    for (QLabel* label : labels_) label->removeEventFilter(this);
  }
  int painted(Place place) const { return counts_[IndexOf(place)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (std::size_t i = 0; i < labels_.size(); ++i) counts_[i] += labels_[i] == watched ? 1 : 0;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::array<QLabel*, kPlaceCount> labels_{};
  std::array<int, kPlaceCount> counts_{};
};

}  // namespace zimrol::bench

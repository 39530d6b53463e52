// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>
#include <string_view>

#include "ui/main/widgets/text_width_bound.h"

namespace zimrol {

// A value label that never shows a plausible wrong number: a value wider
// than the label's box is cut with an ellipsis, and then the tooltip holds
// the whole value. The accessible name is always the whole value and its
// note, if any (AccessibleValueLabel), so a screen reader reads what the
// label holds, not what fits; the unit is the accessible description. A
// value that fits is shown as it is, with no tooltip. Plain text only.
//
// A value changes at every keystroke: whether it fits is told by a bound on
// its width where that decides, which is nearly always, and only texts,
// tooltips and events that change are sent on.
class ValueLabel : public QLabel {
  Q_OBJECT

 public:
  // A sunken panel, its text centred from top to bottom and set in from the
  // left, as every value label looks.
  ValueLabel(const QString& unit, QWidget* parent);

  // That look, given to any label: to a program that draws the window with
  // plain labels.
  static void SetLook(QLabel& label) {
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setLineWidth(1);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setIndent(2);
  }

  // The value, from UTF-8 text.
  void SetUtf8Value(std::string_view value);
  const QString& value() const { return value_; }
  // A word the accessible name carries after the value ("устарело"), as
  // flat review reads the name and nothing else; empty for none.
  void SetNameNote(const QString& note);
  // What a screen reader calls the label: the value, then its note.
  QString AccessibleName() const;
  // Whether the value is shown cut.
  bool elided() const { return text() != value_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // As QLabel paints plain text, less the sunken panel where only the
  // contents are repainted, as for every new value: QLabel would draw the
  // panel each time, only for the clip to drop it, a fifth of the cost.
  // QLabel's own painting: 5 to 8 % more a window keystroke (gate rows degree-long-backspace, dms-short-backspace).
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowFitted();
  QRect TextRect(Qt::Alignment alignment);
  // Tells a listening screen reader that the name changed.
  void TellRenamed();

  QString value_;
  QString note_;
  TextWidthBound width_bound_;
};

}  // namespace zimrol

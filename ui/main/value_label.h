// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

namespace zimrol {

// A value label that never shows a plausible wrong number: a value wider
// than the label's box is cut with an ellipsis, and then the tooltip holds
// the whole value. The accessible name is always the whole value (and its
// note, if any), so a screen reader reads what the label holds, not what
// fits; the unit is the
// accessible description. A value that fits is shown as it is, with no
// tooltip. Plain text only.
class ValueLabel : public QLabel {
  Q_OBJECT

 public:
  ValueLabel(const QString& unit, QWidget* parent);

  void SetValue(const QString& value);
  const QString& value() const { return value_; }
  // A word the accessible name carries after the value ("устарело"), as
  // flat review reads the name and nothing else; empty for none.
  void SetNameNote(const QString& note);
  // Whether the value is shown cut.
  bool elided() const { return text() != value_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowFitted();
  int TextWidth() const;

  QString NameWithNote() const;

  QString value_;
  QString note_;
};

}  // namespace zimrol

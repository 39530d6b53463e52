// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/value_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace zimrol {

ValueLabel::ValueLabel(const QString& unit, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAccessibleDescription(unit);
}

void ValueLabel::SetValue(const QString& value) {
  if (value == value_) return;
  value_ = value;
  // Set before the text, so that the label never names itself by a cut text.
  setAccessibleName(NameWithNote());
  ShowFitted();
}

void ValueLabel::SetNameNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  setAccessibleName(NameWithNote());
}

QString ValueLabel::NameWithNote() const { return note_.isEmpty() ? value_ : value_ + QStringLiteral(", ") + note_; }

// The room QLabel gives its text: the contents less the margins and, for
// text aligned left, the indent.
int ValueLabel::TextWidth() const {
  const int indent = this->indent() > 0 ? this->indent() : 0;
  return contentsRect().width() - 2 * margin() - indent;
}

void ValueLabel::ShowFitted() {
  const QFontMetrics metrics = fontMetrics();
  const int room = TextWidth();
  const bool fits = metrics.horizontalAdvance(value_) <= room;
  setText(fits ? value_ : metrics.elidedText(value_, Qt::ElideRight, room));
  setToolTip(fits ? QString() : value_);
}

void ValueLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFitted();
}

void ValueLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ShowFitted();
}

}  // namespace zimrol

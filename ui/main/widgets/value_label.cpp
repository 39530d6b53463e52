// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/widgets/value_label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <utility>

#include "platform/utf8.h"

namespace zimrol {

ValueLabel::ValueLabel(const QString& unit, QWidget* parent) : QLabel(parent), width_bound_(font()) {
  SetLook(*this);
  setTextFormat(Qt::PlainText);
  setAccessibleDescription(unit);
  // Screen readers hear the value as the name (AccessibleValueLabel). The
  // widget's own name is set only because QLabel, while it has none, tells
  // of every new text as a new name itself, and looks the label's interface
  // up for that even when no screen reader listens; a new value is told only
  // to one that does.
  setAccessibleName(unit);
}

void ValueLabel::SetUtf8Value(std::string_view value) {
  QString changed = FromUtf8(value);
  if (changed == value_) return;
  value_ = std::move(changed);
  ShowFitted();
  TellRenamed();
}

void ValueLabel::SetNameNote(const QString& note) {
  if (note == note_) return;
  note_ = note;
  TellRenamed();
}

QString ValueLabel::AccessibleName() const { return note_.isEmpty() ? value_ : value_ + QStringLiteral(", ") + note_; }

void ValueLabel::TellRenamed() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

// Where QLabel sets plain text: the contents less the margin and, on the
// side the text is aligned to, the indent.
QRect ValueLabel::TextRect(Qt::Alignment alignment) {
  const int margin = this->margin();
  QRect room = contentsRect().adjusted(margin, margin, -margin, -margin);
  int indent = this->indent();
  // QLabel's own indent when none is set, for a label with a frame.
  if (indent < 0 && frameWidth() > 0) indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  if (indent <= 0) return room;
  if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
  if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
  if (alignment & Qt::AlignTop) room.setTop(room.top() + indent);
  if (alignment & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  return room;
}

void ValueLabel::ShowFitted() {
  const int room = TextRect(alignment()).width();
  // Without the bound: 7 to 12 % more a window keystroke (gate rows grad-long-backspace, minutes-short-backspace).
  const bool fits = width_bound_.SurelyFits(value_, room) || fontMetrics().horizontalAdvance(value_) <= room;
  const QString shown = fits ? value_ : fontMetrics().elidedText(value_, Qt::ElideRight, room);
  setText(shown);  // which returns at once when the text is the same
  // Setting even an empty tooltip sends an event through every filter.
  if (fits ? !toolTip().isEmpty() : toolTip() != value_) setToolTip(fits ? QString() : value_);
}

void ValueLabel::paintEvent(QPaintEvent* event) {
  // A style sheet's colours reach the text through QLabel's own painting.
  if (testAttribute(Qt::WA_StyleSheet)) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (!contentsRect().contains(event->rect())) drawFrame(&painter);
  const QString shown = text();
  const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment alignment = QStyle::visualAlignment(direction, this->alignment());
  const int forced = direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
  QStyleOption option;
  option.initFrom(this);
  style()->drawItemText(&painter, TextRect(alignment), static_cast<int>(alignment) | forced, option.palette,
                        isEnabled(), shown, foregroundRole());
}

void ValueLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFitted();
}

void ValueLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) width_bound_ = TextWidthBound(font());
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ShowFitted();
}

}  // namespace zimrol

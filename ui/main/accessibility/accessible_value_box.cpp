// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/accessibility/accessible_value_box.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/main/widgets/value_box.h"

namespace zimrol {

// Answers a screen reader's questions about a line edit from the live widget, keeping no copy of
// text, caret or selection that could go stale. Offsets count from 0 and range ends are exclusive.
// Deleting and inserting both go through replaceText, which rebuilds the whole text and hands it
// to the line edit.
AccessibleValueBox::AccessibleValueBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a QLineEdit.
QLineEdit* AccessibleValueBox::box() const { return static_cast<QLineEdit*>(widget()); }

QString AccessibleValueBox::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Value: return box()->text();
    case QAccessible::Name: {
      const QString name = box()->accessibleName();
      const QString mark = box()->toolTip();
      // A box named "Width" with the tooltip "too large" is read as "Width, too large"; without a
      // tooltip the name stands alone.
      return mark.isEmpty() ? name : name + QStringLiteral(", ") + mark;
    }
    case QAccessible::Description: {  // the mark is in the name
      const auto* value_box = qobject_cast<const ValueBox*>(box());
      // A line edit that is not a ValueBox falls back to its plain accessible description.
      return value_box != nullptr ? value_box->Description() : box()->accessibleDescription();
    }
    default: return QAccessibleWidget::text(t);
  }
}

void AccessibleValueBox::setText(QAccessible::Text t, const QString& text) {
  // Set as if typed: the text goes through the window's Change logic.
  if (t == QAccessible::Value) box()->setText(text);
}

QAccessible::State AccessibleValueBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !box()->isReadOnly();
  state.readOnly = box()->isReadOnly();
  state.selectableText = true;
  return state;
}

// The result is a bare void pointer that the caller casts back to the interface it asked for. With
// several base classes these lie at different addresses, so each needs its own static_cast first;
// returning this directly would give a wrong pointer.
void* AccessibleValueBox::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void AccessibleValueBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line edit has at most one selection, so only index 0 exists; otherwise both offsets stay 0.
  if (selectionIndex != 0 || !box()->hasSelectedText()) return;
  *startOffset = box()->selectionStart();
  *endOffset = box()->selectionEnd();
}

int AccessibleValueBox::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

// With room for one selection only, adding one replaces the present one.
void AccessibleValueBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleValueBox::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) box()->deselect();
}

void AccessibleValueBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  // QLineEdit wants a start and a length, not an end: 2 to 5 becomes start 2, length 3.
  box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleValueBox::cursorPosition() const { return box()->cursorPosition(); }

void AccessibleValueBox::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString AccessibleValueBox::text(int startOffset, int endOffset) const {
  // A reversed range gives an empty text; left to mid, a negative length could mean everything up
  // to the end. For "123.5", 1 to 3 gives "23".
  if (startOffset > endOffset) return {};
  return box()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleValueBox::characterCount() const { return static_cast<int>(box()->text().size()); }

// Where the character would be drawn when the text is not scrolled, which a
// value that fits its box never is.
QRect AccessibleValueBox::characterRect(int offset) const {
  const QString text = box()->text();
  if (offset < 0 || offset >= text.size()) return {};
  QStyleOptionFrame option;
  option.initFrom(box());
  const QRect contents = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
  const QMargins margins = box()->textMargins();
  const QFontMetrics metrics = box()->fontMetrics();
  // The left edge is the width of all the text before the character: for offset 3 in "123.5", that
  // of "123".
  const int left = contents.left() + margins.left() + 2 + metrics.horizontalAdvance(text.left(offset));
  const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
  return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleValueBox::offsetAtPoint(const QPoint& point) const {
  return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

// A line edit scrolls to keep its caret in view, so moving the caret does the scrolling; the caret
// stays at startIndex afterwards.
void AccessibleValueBox::scrollToSubstring(int startIndex, int /*endIndex*/) { box()->setCursorPosition(startIndex); }

QString AccessibleValueBox::attributes(int offset, int* startOffset, int* endOffset) const {
  // One plain run over the whole text, and past its end an empty one.
  const int count = characterCount();
  // For "123.5", offset 2 gives the run 0 to 5, while offset 5, where the caret rests after the
  // last character, gives 5 to 5.
  if (offset < 0 || offset >= count) {
    *startOffset = *endOffset = offset;
  } else {
    *startOffset = 0;
    *endOffset = count;
  }
  return {};
}

void AccessibleValueBox::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

// An empty range at offset replaces nothing, so the text is only added.
void AccessibleValueBox::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleValueBox::replaceText(int startOffset, int endOffset, const QString& text) {
  // QLineEdit::setText works on a read-only box too, so the refusal has to be made here.
  if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset) return;
  QString whole = box()->text();
  // For "123.5", replacing 1 to 3 with "9" gives "19.5"; an end beyond the text is cut to its
  // length.
  whole.replace(startOffset, endOffset - startOffset, text);
  // One assignment makes an edit a single text change, with no half-edited value in between; it
  // also moves the caret to the end.
  box()->setText(whole);
}

}  // namespace zimrol

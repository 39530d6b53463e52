// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace zimrol {

// A value box as a screen reader sees it: an editable single-line text
// whose whole text is one run of (default) attributes. Qt 6.4's own line
// edit answers every offset with an empty run, and Orca then reads a value
// up to its last character only ("123." for "123.5"). Everything else is
// what Qt's line edit reports: name, focus, caret, selection. While the box
// has a tooltip (its out-of-range mark), the mark follows its name, so that
// a name-changed event carries it to the screen reader, which reads the
// event's text for the focused box; a description-changed event carries no
// text, only the object. A ValueBox is described by what its describer
// gives, built only when a screen reader asks.
class AccessibleValueBox : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit AccessibleValueBox(QLineEdit* box);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* box() const;
};

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/value_box.h"

#include <QKeyEvent>

#include <limits>

#include "ui/main/partly_read_frame.h"

namespace zimrol {

namespace {

// What a key event is to a value box.
enum class KeyKind {
  Editing,  // types nothing, or a Ctrl shortcut: the box's own business
  Typed,    // a character, for the key handler
  Command,  // a character with Alt, Meta or Super held: never inserted
};

// Decided by the modifiers, not the text: a real X server gives Ctrl+V the
// text "\x16", QTest gives it "v". QLineEdit would insert what Alt or Meta
// (Super) type, and Ctrl with Alt as it does AltGr's characters elsewhere.
KeyKind KindOf(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Delete || event.text().isEmpty()) return KeyKind::Editing;  // X11 gives Delete "\x7f"
  const Qt::KeyboardModifiers held = event.modifiers();
  if (held & (Qt::AltModifier | Qt::MetaModifier)) return KeyKind::Command;
  if (held & Qt::ControlModifier) return KeyKind::Editing;
  return KeyKind::Typed;
}

// The code of the character a typed key event carries.
KeyAscii TypedCode(const QKeyEvent& event) {
  const QList<uint> characters = event.text().toUcs4();
  // One key typing several characters (a composed sequence) is no digit.
  const char32_t character = characters.size() == 1 ? characters.front() : U'\x7fff';
  return KeyAsciiOf(character);
}

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {
  // A box takes any length of text; QLineEdit would cut it at 32767.
  setMaxLength(std::numeric_limits<int>::max());
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
  const KeyKind kind = KindOf(*event);
  if (kind == KeyKind::Command) {
    event->accept();
    return;
  }
  if (kind == KeyKind::Editing || !key_handler_) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const KeyAscii typed = TypedCode(*event);
  KeyAscii code = typed;
  key_handler_(code);
  if (code == 0) {
    event->accept();
    return;
  }
  if (code == typed) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The handler chose another character: type that one instead.
  const QString replacement(QChar(static_cast<char16_t>(code)));
  QKeyEvent replaced(event->type(), code, event->modifiers(), replacement, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&replaced);
  event->setAccepted(replaced.isAccepted());
}

void ValueBox::SetPartlyReadMark(bool marked) {
  if (marked == partly_read_mark_) return;
  partly_read_mark_ = marked;
  update();
}

void ValueBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (partly_read_mark_) PaintPartlyReadFrame(*this);
}

}  // namespace zimrol

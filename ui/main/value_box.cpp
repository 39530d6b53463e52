#include "ui/main/value_box.h"

#include <QKeyEvent>

#include <optional>

namespace zimrol {

namespace {

// The code of the character a key event types, or nothing when it types
// none or is a shortcut. Decided by the modifiers, not the text: a real X
// server gives Ctrl+V the text "\x16", QTest gives it "v".
std::optional<KeyAscii> TypedCode(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
  if (event.key() == Qt::Key_Delete) return std::nullopt;  // X11 gives it the text "\x7f"
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const QList<uint> characters = text.toUcs4();
  // One key typing several characters (a composed sequence) is no digit.
  const char32_t character = characters.size() == 1 ? characters.front() : U'\x7fff';
  return KeyAsciiOf(character);
}

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) {}

void ValueBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<KeyAscii> typed = TypedCode(*event);
  if (!typed || !key_handler_) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  KeyAscii code = *typed;
  key_handler_(code);
  if (code == 0) {
    event->accept();
    return;
  }
  if (code == *typed) {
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

}  // namespace zimrol

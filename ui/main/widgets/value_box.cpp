// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/widgets/value_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <limits>
#include <optional>

#include "platform/utf8.h"
#include "ui/main/widgets/partly_read_frame.h"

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

// The character a typed key event carries. One key typing several
// characters (a composed sequence) is none of the characters a handler
// keeps: it stands as U+FFFD, the character for what is not one.
char32_t TypedCharacter(const QKeyEvent& event) {
  const QList<uint> characters = event.text().toUcs4();
  return characters.size() == 1 ? characters.front() : U'\uFFFD';
}

// Ctrl+V, Shift+Insert and the platform's other paste keys. Ctrl+Shift+Insert
// pastes the selection instead under X11's keyboard scheme, which Qt keeps
// to itself: that one is left an ordinary paste.
bool PastesClipboard(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Insert && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  return event.matches(QKeySequence::Paste);
}

QString ClipboardText() { return QGuiApplication::clipboard()->text(QClipboard::Clipboard); }

// The step of the box's history that a key asks for, if any.
std::optional<EditStep> EditStepOf(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Undo)) return EditStep::Undo;
  if (event.matches(QKeySequence::Redo)) return EditStep::Redo;
  return std::nullopt;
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
  if (kind == KeyKind::Editing && paste_handler_ && PastesClipboard(*event) &&
      !PasteAsDecided(OfferPaste(ClipboardText()))) {
    event->accept();
    return;
  }
  if (kind == KeyKind::Editing) {
    const std::optional<EditStep> step = EditStepOf(*event);
    if (step && OfferEditStep(*step, true)) {
      event->accept();
      return;
    }
  }
  if (kind == KeyKind::Editing || !key_handler_) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const KeyDecision decision = key_handler_(TypedCharacter(*event));
  switch (decision.action) {
    case KeyDecision::Action::Keep: QLineEdit::keyPressEvent(event); return;
    case KeyDecision::Action::Drop: event->accept(); return;
    case KeyDecision::Action::Replace: break;
  }
  // The handler chose another character: type that one instead.
  const QString replacement = QString::fromUcs4(&decision.replacement, 1);
  QKeyEvent replaced(event->type(), static_cast<int>(decision.replacement), event->modifiers(), replacement,
                     event->isAutoRepeat(), static_cast<quint16>(event->count()));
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

PasteDecision ValueBox::OfferPaste(const QString& pasted) {
  if (!paste_handler_ || pasted.isEmpty()) return PasteDecision::Keep();
  return paste_handler_(pasted);
}

bool ValueBox::PasteAsDecided(const PasteDecision& decision) {
  switch (decision.action) {
    case PasteDecision::Action::Keep: return true;
    case PasteDecision::Action::Replace: InsertAsOneEdit(FromUtf8(decision.replacement)); break;
    case PasteDecision::Action::Taken: break;
  }
  return false;
}

void ValueBox::InsertAsOneEdit(const QString& text) {
  // QLineEdit::insert joins its characters to the undo step of those typed
  // just before, and those typed next to its own; QLineEdit's paste keeps
  // them apart by ending the step on either side. Over a selection the
  // step ends at the selection already.
  if (!hasSelectedText()) EndUndoStep();
  insert(text);
  EndUndoStep();
}

void ValueBox::EndUndoStep() {
  // A caret that moves ends the step. An empty box has no caret to move,
  // and clearing it, with nothing to remove, ends the step as well. Without
  // that, what goes in next would join the removal of a selection that
  // emptied the box, and one undo would bring back the text removed too.
  if (text().isEmpty()) {
    clear();
    return;
  }
  const int caret = cursorPosition();
  setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
  setCursorPosition(caret);
}

void ValueBox::PasteClipboard() {
  if (PasteAsDecided(OfferPaste(ClipboardText()))) paste();
}

bool ValueBox::OfferEditStep(EditStep step, bool make) const {
  return edit_step_handler_ && edit_step_handler_(step, make);
}

void ValueBox::StepEdit(EditStep step) {
  if (!OfferEditStep(step, true)) StepOwnEdit(step);
}

void ValueBox::StepOwnEdit(EditStep step) {
  if (step == EditStep::Undo) {
    undo();
  } else {
    redo();
  }
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event) {
  // Where the platform has a selection, the middle button pastes it at the
  // caret that its press placed, as QLineEdit does it: with nothing
  // selected.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    const PasteDecision decision = OfferPaste(QGuiApplication::clipboard()->text(QClipboard::Selection));
    if (decision.action != PasteDecision::Action::Keep) {
      deselect();
      PasteAsDecided(decision);
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void ValueBox::dropEvent(QDropEvent* event) {
  // Text dragged within the box is its own, moved: not a new entry.
  const PasteDecision decision = event->source() != this && event->mimeData()->hasText()
                                     ? OfferPaste(event->mimeData()->text())
                                     : PasteDecision::Keep();
  switch (decision.action) {
    case PasteDecision::Action::Keep: QLineEdit::dropEvent(event); return;
    case PasteDecision::Action::Replace: {
      // Dropped as QLineEdit drops a text, where it is let go, in its place.
      QMimeData replaced_text;
      replaced_text.setText(FromUtf8(decision.replacement));
      QDropEvent replaced(event->position(), event->possibleActions(), &replaced_text, event->buttons(),
                          event->modifiers(), event->type());
      replaced.setDropAction(event->dropAction());
      QLineEdit::dropEvent(&replaced);
      event->setDropAction(replaced.dropAction());
      event->setAccepted(replaced.isAccepted());
      return;
    }
    case PasteDecision::Action::Taken: break;
  }
  event->acceptProposedAction();
  // The drop caret that the drag showed goes, as when a drag leaves.
  QDragLeaveEvent left;
  QLineEdit::dragLeaveEvent(&left);
}

void ValueBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!paste_handler_ && !edit_step_handler_) {
    QLineEdit::contextMenuEvent(event);
    return;
  }
  // The box's own menu, as QLineEdit opens it, with its Paste, Undo and
  // Redo items routed through the handlers. Qt connects those items to its
  // slots by name, and the only sure way to find them, whatever the
  // captions' language, is to take those connections back. An undo or redo
  // that the handler takes is there to choose whether the box has one of
  // its own or not.
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, [this] { PasteClipboard(); });
    }
    for (const EditStep step : {EditStep::Undo, EditStep::Redo}) {
      const char* slot = step == EditStep::Undo ? SLOT(undo()) : SLOT(redo());
      if (!disconnect(action, SIGNAL(triggered()), this, slot)) continue;
      connect(action, &QAction::triggered, this, [this, step] { StepEdit(step); });
      if (OfferEditStep(step, false)) action->setEnabled(true);
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace zimrol

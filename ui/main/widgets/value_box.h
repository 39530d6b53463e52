// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <utility>

#include "ui/main/logic/box_edits.h"
#include "ui/main/logic/keystroke_filter.h"

namespace zimrol {

// A value text box of any length: every typed character passes a key
// handler before it is inserted, which keeps, replaces or drops it.
// Characters typed with Alt, Meta or Super held are dropped. Keys that type
// no character (Delete, arrows, Home, End) and the Ctrl shortcuts keep their
// usual effect; pasted text is not filtered. A text about to enter by a
// paste (the paste keys, a middle click, the box's own menu) or by a drop
// from elsewhere is offered to a paste handler first, which may have
// another text go in instead, as one edit, or take it over: the box then
// inserts nothing. Undo and redo, by the keys or the box's own menu, are
// offered to an edit step handler first, which may take them over.
class ValueBox : public QLineEdit {
  Q_OBJECT

 public:
  using KeyHandler = std::function<KeyDecision(char32_t typed)>;
  using PasteHandler = std::function<PasteDecision(const QString& pasted)>;
  // Whether the handler takes an undo or a redo over (and, asked to, has
  // made it), or leaves it to the box.
  using EditStepHandler = std::function<bool(EditStep step, bool make)>;

  // What describes the box to a screen reader, asked only when one reads
  // it: the box's accessible description where there is none.
  using Describer = std::function<QString()>;

  explicit ValueBox(QWidget* parent);
  void SetKeyHandler(KeyHandler handler) { key_handler_ = std::move(handler); }
  void SetDescriber(Describer describer) { describer_ = std::move(describer); }
  QString Description() const {
    described_ = true;
    return describer_ ? describer_() : accessibleDescription();
  }
  // Whether the description was asked for since the last call. A screen
  // reader keeps what it read until it hears of a change, so a change needs
  // telling only then: typing a number costs it one event, not one a key.
  bool TakeDescribed() { return std::exchange(described_, false); }

  // Frames the box as one whose text was read only in part, or not.
  void SetPartlyReadMark(bool marked);

  void SetPasteHandler(PasteHandler handler) { paste_handler_ = std::move(handler); }
  void SetEditStepHandler(EditStepHandler handler) { edit_step_handler_ = std::move(handler); }

  // Inserts a text at the caret, over the selection, as one step of the
  // box's undo, apart from the edits before and after it, as a paste is.
  void InsertAsOneEdit(const QString& text);
  // The box's own undo or redo, whatever the edit step handler would take.
  void StepOwnEdit(EditStep step);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  PasteDecision OfferPaste(const QString& pasted);
  // A paste that the handler did not take over, of the text it decided:
  // whether the box is still to paste the text as it stands.
  bool PasteAsDecided(const PasteDecision& decision);
  // The menu's Paste: the clipboard's text, offered, else pasted as usual.
  void PasteClipboard();
  // Undo or redo, as the handler makes it or as the box's own.
  bool OfferEditStep(EditStep step, bool make) const;
  void StepEdit(EditStep step);
  // Ends the box's current undo step, which QLineEdit offers no call for.
  void EndUndoStep();

  KeyHandler key_handler_;
  bool partly_read_mark_ = false;
  Describer describer_;
  mutable bool described_ = false;
  PasteHandler paste_handler_;
  EditStepHandler edit_step_handler_;
};

}  // namespace zimrol

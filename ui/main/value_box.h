// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <functional>

#include "ui/main/logic/keystroke_filter.h"

namespace zimrol {

// A value text box of any length: every typed character passes a key
// handler before it is inserted, which may drop it (code 0) or replace it.
// Characters typed with Alt, Meta or Super held are dropped. Keys that type
// no character (Delete, arrows, Home, End) and the Ctrl shortcuts keep their
// usual effect; pasted text is not filtered. A text about to enter by a
// paste (the paste keys, a middle click, the box's own menu) or by a drop
// from elsewhere is offered to a paste handler first, which may take it
// over: the box then inserts nothing.
class ValueBox : public QLineEdit {
  Q_OBJECT

 public:
  using KeyHandler = std::function<void(KeyAscii&)>;
  // True when the handler took the text, and set what it wanted itself.
  using PasteHandler = std::function<bool(const QString& pasted)>;

  explicit ValueBox(QWidget* parent);
  void setKeyHandler(KeyHandler handler) { key_handler_ = std::move(handler); }
  void setPasteHandler(PasteHandler handler) { paste_handler_ = std::move(handler); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool OfferPaste(const QString& pasted);
  // The menu's Paste: the clipboard's text, offered, else pasted as usual.
  void PasteClipboard();

  KeyHandler key_handler_;
  PasteHandler paste_handler_;
};

}  // namespace zimrol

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
// usual effect; pasted text is not filtered.
class ValueBox : public QLineEdit {
  Q_OBJECT

 public:
  using KeyHandler = std::function<void(KeyAscii&)>;

  explicit ValueBox(QWidget* parent);
  void setKeyHandler(KeyHandler handler) { key_handler_ = std::move(handler); }

  // Frames the box as one whose text was read only in part, or not.
  void SetPartlyReadMark(bool marked);
  bool partly_read_mark() const { return partly_read_mark_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  KeyHandler key_handler_;
  bool partly_read_mark_ = false;
};

}  // namespace zimrol

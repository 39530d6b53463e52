// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <QString>

#include <functional>
#include <utility>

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

  // What describes the box to a screen reader, asked only when one reads
  // it: the box's accessible description where there is none.
  using Describer = std::function<QString()>;

  explicit ValueBox(QWidget* parent);
  void setKeyHandler(KeyHandler handler) { key_handler_ = std::move(handler); }
  void setDescriber(Describer describer) { describer_ = std::move(describer); }
  QString description() const {
    described_ = true;
    return describer_ ? describer_() : accessibleDescription();
  }
  // Whether the description was asked for since the last call. A screen
  // reader keeps what it read until it hears of a change, so a change needs
  // telling only then: typing a number costs it one event, not one a key.
  bool TakeDescribed() { return std::exchange(described_, false); }

  // Frames the box as one whose text was read only in part, or not.
  void SetPartlyReadMark(bool marked);
  bool partly_read_mark() const { return partly_read_mark_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  KeyHandler key_handler_;
  bool partly_read_mark_ = false;
  Describer describer_;
  mutable bool described_ = false;
};

}  // namespace zimrol

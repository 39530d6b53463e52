// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zimrol {

// A message for a screen reader: a notification that appears with its
// text. Orca reads neither the name nor the description that Qt 6.4 says
// has changed (the event carries the object, not the text), but speaks a
// notification as it is shown. It draws nothing, covers no pixel and takes
// no input, so nothing on screen changes and the focus stays where it is.
class SpokenNotice : public QWidget {
  Q_OBJECT

 public:
  explicit SpokenNotice(QWidget* parent);

  // Shows the notice with text, afresh each time.
  void Announce(const QString& text);
  void Withdraw() { hide(); }
};

}  // namespace zimrol

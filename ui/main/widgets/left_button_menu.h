// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>

namespace zimrol {

// A pop-up menu whose items the left button and the keyboard choose, and
// no other button: on Linux Qt lets any button's release choose an item,
// so the release of the right drag that opened the menu, or a quick second
// right click, would copy or open the About window unasked. A press or
// release of another button over the menu does nothing and leaves it
// open; a press anywhere else closes it, as for every menu.
class LeftButtonMenu : public QMenu {
  Q_OBJECT

 public:
  explicit LeftButtonMenu(QWidget* parent) : QMenu(parent) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Whether the event is one of another button's over the menu.
  bool OtherButtonOver(const QMouseEvent& event) const;
};

}  // namespace zimrol

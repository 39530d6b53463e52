// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/widgets/left_button_menu.h"

#include <QMouseEvent>

namespace zimrol {

// Both handlers ask this before QMenu sees the event; position() and rect() share the menu's own
// coordinates, so a press outside fails the test and still reaches QMenu, which closes the menu.
bool LeftButtonMenu::OtherButtonOver(const QMouseEvent& event) const {
  return event.button() != Qt::LeftButton && rect().contains(event.position().toPoint());
}

void LeftButtonMenu::mousePressEvent(QMouseEvent* event) {
  if (OtherButtonOver(*event)) {
    event->accept();
    return;
  }
  QMenu::mousePressEvent(event);
}

void LeftButtonMenu::mouseReleaseEvent(QMouseEvent* event) {
  if (OtherButtonOver(*event)) {
    event->accept();
    return;
  }
  QMenu::mouseReleaseEvent(event);
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/accessibility/shown_afresh.h"

#include <QAccessible>
#include <QWidget>

namespace zimrol {

// Replaces a hidden widget's accessible object while showing it. The order matters: removal is
// announced while the old object still exists, the cached interface is then deleted, and creation
// is announced once the widget is visible.
void SetVisibleAfresh(QWidget& widget, bool visible) {
  if (!visible || widget.isVisible() || !QAccessible::isActive()) {
    widget.setVisible(visible);
    return;
  }
  QAccessibleEvent removed(&widget, QAccessible::ObjectDestroyed);
  QAccessible::updateAccessibility(&removed);
  if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&widget)) {
    // Without this Qt would go on handing out the cached interface under its old id.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
  }
  widget.setVisible(true);
  QAccessibleEvent added(&widget, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&added);
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/accessibility/accessible_value_label.h"

#include "ui/main/widgets/value_label.h"

namespace zimrol {

// Takes the name from the ValueLabel at each request and leaves every other text to Qt; the cast
// in text() relies on the constructor accepting only a ValueLabel.
AccessibleValueLabel::AccessibleValueLabel(ValueLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleValueLabel::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return static_cast<const ValueLabel*>(widget())->AccessibleName();
  return QAccessibleWidget::text(t);
}

}  // namespace zimrol

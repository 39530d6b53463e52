// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zimrol {

class ValueLabel;

// A value label as a screen reader sees it: a static text named by the whole
// value it holds, however much of it is shown, and described by its unit.
// The name is read from the label when asked for, so a keystroke that
// changes the value sets no name, and costs nothing while no screen reader
// listens.
class AccessibleValueLabel : public QAccessibleWidget {
 public:
  explicit AccessibleValueLabel(ValueLabel* label);

  QString text(QAccessible::Text t) const override;
};

}  // namespace zimrol

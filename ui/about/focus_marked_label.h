// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace zimrol {

// A label that can take the keyboard focus and, while it has it, shows the
// style's focus mark around its contents, as a button does. A QLabel draws
// none: the focus would be on it unseen.
class FocusMarkedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit FocusMarkedLabel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zimrol

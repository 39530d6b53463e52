// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/stale_label.h"

#include <QLabel>
#include <QPalette>
#include <QString>

#include "platform/utf8.h"
#include "ui/legible_colour.h"
#include "ui/main/main_layout.h"

namespace zimrol {

void ShowStale(QLabel& label, bool stale, const QString& unit) {
  if (stale) {
    QPalette grey = label.palette();
    grey.setColor(QPalette::WindowText, StaleTextColour(grey));
    label.setPalette(grey);
    label.setAccessibleDescription(unit + QStringLiteral(", ") + FromUtf8(main_layout::kStaleDescription));
  } else {
    label.setPalette(QPalette());  // the window's own again
    label.setAccessibleDescription(unit);
  }
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/stale_label.h"

#include <QPalette>
#include <QString>

#include "platform/utf8.h"
#include "ui/legible_colour.h"
#include "ui/main/logic/label_freshness.h"
#include "ui/main/widgets/value_label.h"

namespace zimrol {

// Both branches set the palette, description and name note, so either state fully replaces the
// other; the description is rebuilt from unit, so repeated stale calls never pile up notes.
void MarkLabelStale(ValueLabel& label, bool stale, const QString& unit) {
  if (stale) {
    const QString note = FromUtf8(kStaleNote);
    QPalette grey = label.palette();
    grey.setColor(QPalette::WindowText, StaleTextColour(grey));
    label.setPalette(grey);
    label.setAccessibleDescription(unit + QStringLiteral(", ") + note);
    // The label keeps the note, so a later SetValue still names it stale.
    label.SetNameNote(note);
  } else {
    label.setPalette(QPalette());  // the window's own again
    label.setAccessibleDescription(unit);
    label.SetNameNote({});
  }
}

}  // namespace zimrol

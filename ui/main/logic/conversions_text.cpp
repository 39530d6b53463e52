// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/conversions_text.h"

#include "ui/main/logic/label_freshness.h"

namespace zimrol {

// Joins the label texts that the state already holds, formatting no number anew, so a stale figure
// is repeated as it stands and only gains a note.
std::string ConversionsText(const AngleState& state, Unit input_unit, PlaceSet stale) {
  std::string text;
  for (const Unit unit : kUnits) {
    if (unit == input_unit) continue;
    if (!text.empty()) text += ", ";
    text += state.label(PlaceOf(unit));
    if (unit == Unit::DegMinSec) {
      text += ' ';
      text += state.label(Place::Minutes);
      text += ' ';
      text += state.label(Place::Seconds);
    }
    // One stale label is enough: stale seconds alone put the note after the whole row.
    if ((stale & RowOf(unit)).any()) {
      text += ", ";
      text += kStaleNote;
    }
  }
  return text;
}

}  // namespace zimrol

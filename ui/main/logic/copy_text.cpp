// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/copy_text.h"

#include "core/dms_breakdown.h"
#include "core/format_value.h"
#include "core/number_patterns.h"
#include "ui/main/logic/label_freshness.h"

namespace zimrol {

// Renders one unit's stored figure for the clipboard, then words the spoken confirmation around
// that same text, which the caller passes back in.
std::string CopyValueText(const Angle& angle, Unit unit, std::string_view decimal_separator) {
  switch (unit) {
    case Unit::Radian: return FormatValue(angle.radians, kRadiansPattern, decimal_separator);
    case Unit::Degree: return FormatValue(angle.degrees, kDegreesPattern, decimal_separator);
    case Unit::DegMinSec: return FormatDms(CopiedDmsParts(angle.degrees, angle.dms), kDmsCopyPatterns);
    // Leaves for the return below the switch, so a value outside the enumerators still gets a
    // text.
    case Unit::Grad: break;
  }
  return FormatValue(angle.grads, kGradsPattern, decimal_separator);
}

std::string CopiedAnnouncement(std::string_view copied, bool stale) {
  std::string announcement = "Скопировано: ";
  announcement += copied;
  // Only the announcement carries the note; the clipboard text stays the bare figure.
  if (stale) {
    announcement += ", ";
    announcement += kStaleNote;
  }
  return announcement;
}

}  // namespace zimrol

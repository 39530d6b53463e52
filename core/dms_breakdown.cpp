// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dms_breakdown.h"

#include <cmath>

#include "core/angle_constants.h"
#include "core/format_value.h"

namespace zimrol {

std::array<float, 3> SplitDegMinSec(float degrees) {
  // Every step below is exact in double precision: a float has 24
  // significant bits and each product with 60 adds at most 4, so the minutes
  // are truncated and the seconds rounded from the exact values. The
  // results are whole numbers far inside the float range.
  const double angle = degrees;
  const double whole = std::trunc(angle);
  const double minutes = std::trunc((angle - whole) * kMinutesPerDegree);
  const double seconds = std::nearbyint(((angle - whole) * kMinutesPerDegree - minutes) * kSecondsPerMinute);

  std::array<float, 3> dms = {static_cast<float>(whole), static_cast<float>(minutes), static_cast<float>(seconds)};

  // Carry a rounded 60'' into the minutes, then 60' into the degrees. A
  // negative angle carries the same way, away from zero: -0.9999° reads
  // -1° 0' 0'', not -0° 59' 60''.
  const bool negative = degrees < 0.0f;
  const float step = negative ? -1.0f : 1.0f;
  if (dms[2] == static_cast<float>(kSecondsPerMinute) * step) {
    dms[1] += step;
    dms[2] = 0.0f;
  }
  if (dms[1] == static_cast<float>(kMinutesPerDegree) * step) {
    dms[0] += step;
    dms[1] = 0.0f;
  }

  return dms;
}

std::string FormatDms(const DmsParts& parts, const DmsPatterns& patterns) {
  std::string text;
  for (const DmsPartText& part : DmsPartTexts(parts, patterns)) text += FormatValue(part.magnitude, *part.pattern);
  return text;
}

}  // namespace zimrol

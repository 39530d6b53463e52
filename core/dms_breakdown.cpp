// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dms_breakdown.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

namespace {

// A whole number of the copy as a float. It exceeds a float part by 61 at
// most, so beyond the float range it lies only just past the largest
// float, which is then the nearest float all the same.
float PartFloat(double whole) {
  return static_cast<float>(std::min(whole, static_cast<double>(std::numeric_limits<float>::max())));
}

}  // namespace

DmsParts CopiedDmsParts(float degrees, const std::array<float, 3>& dms) {
  DmsParts parts = ShownDmsParts(degrees, dms);
  const std::array<float, 3> typed = parts.magnitudes;
  if (typed[0] == std::trunc(typed[0]) && typed[1] == std::trunc(typed[1])) return parts;
  // In double. The fraction of a float is exact, and so is its product with
  // 60, which adds 4 significant bits to at most 24. The sums with the
  // minutes and the seconds are exact while the parts' bits span no more
  // than a double's 53 (parts below 2^24 without bits below 2^-26, say);
  // beyond that they round by far less than the half second the seconds
  // are rounded to, or than the seven digits a huge part is shown with.
  double whole_degrees = std::trunc(static_cast<double>(typed[0]));
  const double minutes = static_cast<double>(typed[1]) + (typed[0] - whole_degrees) * kMinutesPerDegree;
  double whole_minutes = std::trunc(minutes);
  double seconds = std::round(static_cast<double>(typed[2]) + (minutes - whole_minutes) * kSecondsPerMinute);
  if (seconds == kSecondsPerMinute) {
    seconds = 0.0;
    whole_minutes += 1.0;
    if (whole_minutes == kMinutesPerDegree) {
      whole_minutes = 0.0;
      whole_degrees += 1.0;
    }
  }
  parts.magnitudes = {PartFloat(whole_degrees), PartFloat(whole_minutes), PartFloat(seconds)};
  return parts;
}

std::string FormatDms(const DmsParts& parts, const DmsPatterns& patterns) {
  std::string text;
  for (const DmsPartText& part : DmsPartTexts(parts, patterns)) text += FormatValue(part.magnitude, *part.pattern);
  return text;
}

}  // namespace zimrol

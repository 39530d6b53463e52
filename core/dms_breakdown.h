// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cmath>
#include <string>

#include "core/number_pattern.h"
#include "core/number_patterns.h"

namespace zimrol {

// Decimal degrees split into whole degrees, minutes and seconds, with the
// texts of the three labels of the degrees-minutes-seconds row.
struct DmsBreakdown {
  std::array<float, 3> dms{};  // degrees, minutes, seconds; all of the angle's sign
  std::string degrees_text;    // "12°", or "-0°" for an angle between -1° and 0°
  std::string minutes_text;    // "20'", always the magnitude
  std::string seconds_text;    // "44''", always the magnitude
};

// Degrees and minutes are truncated toward zero and the seconds rounded once,
// ties to even; a seconds count that rounds to 60 carries into the minutes,
// and 60 minutes into the degrees, for negative angles as for positive ones.
// The angle is not reduced modulo 360. Takes any finite float; -0.0 counts
// as not negative.
DmsBreakdown DegMinSecBreakdown(float degrees);

// The numbers of DegMinSecBreakdown alone, for a caller that renders the
// texts itself.
std::array<float, 3> SplitDegMinSec(float degrees);

// What a label of the degrees-minutes-seconds row shows: the magnitude of
// its part under a whole-number pattern, where no decimal separator shows.
struct DmsPartLabel {
  float magnitude;
  const NumberPattern* pattern;
};

// The row's labels, whole degrees, minutes and seconds, for the parts of
// the degrees: the whole degrees under "-0°" for a negative angle, so that
// one between -1° and 0° shows its sign; the minutes and seconds show only
// their magnitudes.
inline std::array<DmsPartLabel, 3> DmsPartLabels(float degrees, const std::array<float, 3>& dms) {
  const NumberPattern& whole = degrees < 0.0f ? kDmsNegativeDegreesPattern : kDmsDegreesPattern;
  return {{{std::fabs(dms[0]), &whole},
           {std::fabs(dms[1]), &kDmsMinutesPattern},
           {std::fabs(dms[2]), &kDmsSecondsPattern}}};
}

}  // namespace zimrol

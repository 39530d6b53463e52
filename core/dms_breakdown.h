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

// Decimal degrees split into whole degrees, minutes and seconds, all of the
// angle's sign. Degrees and minutes are truncated toward zero and the
// seconds rounded once, ties to even; a seconds count that rounds to 60
// carries into the minutes, and 60 minutes into the degrees, for negative
// angles as for positive ones. The angle is not reduced modulo 360. Takes
// any finite float.
std::array<float, 3> SplitDegMinSec(float degrees);

// An angle in degrees, minutes and seconds as it is shown: its sign once,
// in front of the degrees, and the magnitudes of the three parts.
struct DmsParts {
  bool negative = false;
  std::array<float, 3> magnitudes{};  // degrees, minutes, seconds
};

// The parts that the stored angle shows: the magnitudes of its dms fields
// under the sign of its decimal degrees, so that an angle between -1° and
// 0° shows its minus in front of a zero, and -0.0 shows none. The fields
// hold the split of the degrees, or the numbers typed, unnormalised.
inline DmsParts ShownDmsParts(float degrees, const std::array<float, 3>& dms) {
  return {.negative = degrees < 0.0f, .magnitudes = {std::fabs(dms[0]), std::fabs(dms[1]), std::fabs(dms[2])}};
}

// The parts that the stored angle copies as: those it shows, but for a
// fraction typed in the degrees or the minutes, which is carried down into
// the parts below as the breakdown carries the fraction of decimal degrees,
// so that the copy is the angle held and not the typed parts each rounded
// to whole. The seconds are then rounded to whole, half away from zero as
// their pattern rounds a fraction typed in them, and a 60'' that this gives
// carries into the minutes, and minutes that this makes 60 into the
// degrees. Whole parts are taken as they are: 0° 90' 75'' stays so, and
// with whole degrees and minutes the parts are those shown. A copy lies
// within half a second of the sum of the parts' magnitudes, as far as
// parts of seven significant digits can show it.
DmsParts CopiedDmsParts(float degrees, const std::array<float, 3>& dms);

// The patterns the three parts are rendered with.
struct DmsPatterns {
  const NumberPattern& degrees;
  const NumberPattern& negative_degrees;  // "-" and then the magnitude
  const NumberPattern& minutes;
  const NumberPattern& seconds;
};
// Each part in a label of its own: "-0°", "30'", "0''".
inline constexpr DmsPatterns kDmsLabelPatterns = {kDmsDegreesPattern, kDmsNegativeDegreesPattern, kDmsMinutesPattern,
                                                  kDmsSecondsPattern};
// The parts joined into one text, the blanks between them the patterns'
// own: "-0° 30' 0''".
inline constexpr DmsPatterns kDmsCopyPatterns = {kCopyDegreesPattern, kCopyNegativeDegreesPattern, kCopyMinutesPattern,
                                                 kDmsSecondsPattern};

// What one part renders: a magnitude under a whole-number pattern.
struct DmsPartText {
  float magnitude;
  const NumberPattern* pattern;
};

// How the three parts of an angle render under a set of patterns: the
// one place that puts the sign in front of the degrees.
inline std::array<DmsPartText, 3> DmsPartTexts(const DmsParts& parts, const DmsPatterns& patterns) {
  return {{{parts.magnitudes[0], parts.negative ? &patterns.negative_degrees : &patterns.degrees},
           {parts.magnitudes[1], &patterns.minutes},
           {parts.magnitudes[2], &patterns.seconds}}};
}

// The three parts rendered and joined: under kDmsCopyPatterns, the angle's
// text "57° 17' 45''".
std::string FormatDms(const DmsParts& parts, const DmsPatterns& patterns);

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zimrol {

// A whole angle in degrees, minutes and seconds, as the texts that the three
// boxes of its row take.
struct DmsText {
  bool negative = false;
  std::string degrees;  // digits
  std::string minutes;  // digits; one "." too when no seconds are given
  std::string seconds;  // digits with at most one "."; empty when not given

  bool operator==(const DmsText&) const = default;
};

// Reads a UTF-8 text that is a whole angle and nothing else:
//   [sign]D° M' [S'']
// an optional sign ("-", "+" or U+2212) right before the degrees; the
// degrees' digits and a degree mark ("°" or "º"); the minutes and a minute
// mark ("'", "′", "’" or "´"); optionally the seconds and a second mark
// ("''", "\"", "″", "”", "’’" or "´´"). The last part given may hold one
// "." or "," (given back as "."), the others are digits only; blanks
// (spaces, tabs, line breaks, no-break spaces) may stand before and after
// each part but not inside one. Nothing for any other text: one part only
// ("57°"), numbers without marks ("10 30 15"), letters, a second sign, a
// sign inside, an empty part. The values are not looked at: 75 minutes stay
// 75. One pass over the text.
std::optional<DmsText> ReadDmsText(std::string_view text);

// The texts of the row's three boxes for an angle, the sign where the minus
// key puts it, in front of the degrees: "-10", "30", "15.5".
std::array<std::string, 3> DmsBoxTexts(DmsText angle);

}  // namespace zimrol

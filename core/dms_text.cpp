// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dms_text.h"

#include <array>
#include <utility>

#include "core/text_scan.h"

namespace zimrol {

namespace {

// The marks in UTF-8: the program's own, the primes, and what word
// processors put in for "'" and "\"" (the right single and double quotes)
// or some keyboards type (the acute accent). A mark that begins a longer
// one of its table comes after it: "''" before "'".
constexpr std::array<std::string_view, 2> kDegreeMarks = {"\u00b0", "\u00ba"};
constexpr std::array<std::string_view, 4> kMinuteMarks = {"'", "\u2032", "\u2019", "\u00b4"};
constexpr std::array<std::string_view, 6> kSecondMarks = {"''",     "\"",           "\u2033",
                                                          "\u201d", "\u2019\u2019", "\u00b4\u00b4"};

}  // namespace

std::optional<DmsText> ReadDmsText(std::string_view text) {
  TextScan rest(text);

  rest.SkipBlanks();
  const std::optional<std::string_view> sign = rest.Take(kSigns);
  const std::optional<ScannedNumber> degrees = rest.TakeNumber(false);
  if (!degrees || !rest.Take(kDegreeMarks)) return std::nullopt;

  rest.SkipBlanks();
  const std::optional<ScannedNumber> minutes = rest.TakeNumber(true);
  if (!minutes || !rest.Take(kMinuteMarks)) return std::nullopt;

  rest.SkipBlanks();
  std::optional<ScannedNumber> seconds;
  if (!rest.empty()) {
    // Seconds follow: the minutes were not the last part, so no point.
    if (minutes->has_point) return std::nullopt;
    seconds = rest.TakeNumber(true);
    if (!seconds || !rest.Take(kSecondMarks)) return std::nullopt;
    rest.SkipBlanks();
    if (!rest.empty()) return std::nullopt;
  }
  return DmsText{.negative = TextScan::Negative(sign),
                 .degrees = std::string(degrees->text),
                 .minutes = minutes->Dotted(),
                 .seconds = seconds ? seconds->Dotted() : std::string()};
}

std::array<std::string, 3> DmsBoxTexts(DmsText angle) {
  return {(angle.negative ? "-" : "") + angle.degrees, std::move(angle.minutes), std::move(angle.seconds)};
}

}  // namespace zimrol

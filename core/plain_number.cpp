// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plain_number.h"

#include "core/text_scan.h"

namespace zimrol {

// Accepts a text only if it is one number, and rewrites it plainly: "+1,5" gives "1.5", without
// the plus.
std::optional<std::string> PlainNumberText(std::string_view text) {
  TextScan rest(text);
  rest.SkipBlanks();
  const bool negative = TextScan::Negative(rest.Take(kSigns));
  const std::optional<ScannedNumber> number = rest.TakeNumber(true);
  if (!number) return std::nullopt;
  rest.SkipBlanks();
  // Anything left over refuses the whole text: "12 5" gives nothing, not 12.
  if (!rest.empty()) return std::nullopt;
  return (negative ? "-" : "") + number->Dotted();
}

}  // namespace zimrol

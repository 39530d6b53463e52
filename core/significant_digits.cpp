// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/significant_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zimrol {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A whole number of at most `significant` digits is its own rounding, and
// its digits come far cheaper than a float's: the minutes, seconds and
// whole degrees of every breakdown are such numbers.
// Without it a core keystroke costs up to 10.8x to_chars (gate row radian-long-backspace; goal 8), FormatValue 2.03x.
// The cast is exact below the limit, which is far inside the integer's range.
template <class Number>
bool IsShortWholeNumber(Number magnitude, Number limit) {
  return magnitude < limit && magnitude == static_cast<Number>(static_cast<std::uint64_t>(magnitude));
}

Decimal FromInteger(std::uint64_t whole) {
  Decimal decimal;
  if (whole == 0) return decimal;
  const auto written = std::to_chars(decimal.digits.data(), decimal.digits.data() + decimal.digits.size(), whole);
  decimal.count = static_cast<int>(written.ptr - decimal.digits.data());
  decimal.exponent = decimal.count - 1;
  decimal.DropTrailingZeros();
  return decimal;
}

// to_chars' scientific form "d.ddd...e+XX" is correctly rounded from the
// exact binary value, ties to even. It is written into the digits' own
// array; the point is closed up and the exponent read where it stands.
template <int significant, class Number>
Decimal FromToChars(Number magnitude) {
  Decimal decimal;
  char* const text = decimal.digits.data();
  const char* const end =
      std::to_chars(text, text + decimal.digits.size(), magnitude, std::chars_format::scientific, significant - 1).ptr;
  // Past "d.", the digits and the 'e': a sign and two or three digits.
  // Read by from_chars, FormatValue costs 2.00x to_chars (goal 2) and a core keystroke up to 7.93x (goal 8).
  const char* const sign = text + significant + 2;
  int exponent = (sign[1] - '0') * 10 + (sign[2] - '0');
  if (end - sign == 4) exponent = exponent * 10 + (sign[3] - '0');
  decimal.exponent = *sign == '-' ? -exponent : exponent;
  std::memmove(text + 1, text + 2, significant - 1);
  decimal.count = text[0] == '0' ? 0 : significant;
  decimal.DropTrailingZeros();
  return decimal;
}

}  // namespace

Decimal SignificantDigits(float magnitude) {
  if (IsShortWholeNumber(magnitude, 1e7f)) return FromInteger(static_cast<std::uint64_t>(magnitude));
  return FromToChars<kFloatDigits>(magnitude);
}

Decimal SignificantDigits(double magnitude) {
  if (IsShortWholeNumber(magnitude, 1e15)) return FromInteger(static_cast<std::uint64_t>(magnitude));
  return FromToChars<kDoubleDigits>(magnitude);
}

}  // namespace zimrol

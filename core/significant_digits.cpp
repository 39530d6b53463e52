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
template <class Number>
bool IsShortWholeNumber(Number magnitude, Number limit) {
  return magnitude < limit && magnitude == std::trunc(magnitude);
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

// Reads the digits off to_chars' scientific form "d.ddd...e+XX", which is
// correctly rounded from the exact binary value, ties to even.
template <class Number>
Decimal FromToChars(Number magnitude, int significant) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::scientific, significant - 1);
  Decimal decimal;
  decimal.digits[0] = text[0];
  std::memcpy(decimal.digits.data() + 1, text.data() + 2, static_cast<std::size_t>(significant - 1));
  decimal.count = text[0] == '0' ? 0 : significant;
  const char* exponent = text.data() + significant + 2;  // past "d.", the digits and the 'e'
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, written.ptr, decimal.exponent);
  decimal.DropTrailingZeros();
  return decimal;
}

}  // namespace

Decimal SignificantDigits(float magnitude) {
  if (IsShortWholeNumber(magnitude, 1e7f)) return FromInteger(static_cast<std::uint64_t>(magnitude));
  return FromToChars(magnitude, kFloatDigits);
}

Decimal SignificantDigits(double magnitude) {
  if (IsShortWholeNumber(magnitude, 1e15)) return FromInteger(static_cast<std::uint64_t>(magnitude));
  return FromToChars(magnitude, kDoubleDigits);
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace zimrol {

// A non-negative decimal number: digits[0] has the weight 10^exponent and
// each later digit a tenth of the one before. No digits means zero;
// otherwise neither the first nor the last held digit is '0'. The array is
// large enough for to_chars to write its scientific form in place, so the
// digits are not copied on their way in.
struct Decimal {
  std::array<char, 32> digits{};
  int count = 0;
  int exponent = 0;

  // The digit of weight 10^weight; '0' outside the held digits.
  char At(int weight) const {
    const int i = exponent - weight;
    return i >= 0 && i < count ? digits[static_cast<std::size_t>(i)] : '0';
  }
  int IntegerDigits() const { return count > 0 && exponent >= 0 ? exponent + 1 : 0; }

  void DropTrailingZeros() {
    while (count > 0 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
  }
};

// The exact value of a finite, non-negative float rounded to 7 significant
// decimal digits, ties to even: the digits printf("%.6e") shows.
Decimal SignificantDigits(float magnitude);

// The same for a double, at 15 significant digits ("%.14e").
Decimal SignificantDigits(double magnitude);

}  // namespace zimrol

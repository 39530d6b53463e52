// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace zimrol {

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars refuses digits whose value lies beyond the double range in
// either direction. A nonzero digit before the point means the value is at
// least 1, so it overflowed; otherwise it underflowed.
double OutOfRange(std::string_view digits) {
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const bool large = std::any_of(whole.begin(), whole.end(), [](char c) { return c != '0'; });
  return large ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

double ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t start = i;
  bool seen_point = false;
  bool seen_digit = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      seen_digit = true;
    } else if (text[i] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) return 0.0;

  // Only the scanned digits reach from_chars, so it never sees an exponent.
  const std::string_view digits = text.substr(start, i - start);
  double magnitude = 0.0;
  const std::from_chars_result read =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
  if (read.ec == std::errc::result_out_of_range) magnitude = OutOfRange(digits);
  return negative ? -magnitude : magnitude;
}

std::optional<float> ToSingle(double value) {
  // Halfway between the largest float and 2^128: from here on, rounding to
  // nearest gives infinity. NaN fails the comparison as well.
  constexpr double kFirstOverflow = 0x1.ffffffp127;
  if (!(std::fabs(value) < kFirstOverflow)) return std::nullopt;
  return static_cast<float>(value);
}

std::string CommaToDot(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace zimrol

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

// Where the number at the start of a text lies, by the rules ReadNumber
// reads it with.
struct NumberSpan {
  std::size_t digits_start = 0;  // after the blanks and the sign
  std::size_t end = 0;           // the first character not read
  bool negative = false;
  bool seen_digit = false;
};

NumberSpan ScanNumber(std::string_view text) {
  NumberSpan span;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    span.negative = text[i] == '-';
    ++i;
  }

  span.digits_start = i;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      span.seen_digit = true;
    } else if (text[i] == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  span.end = i;
  return span;
}

}  // namespace

double ReadNumber(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  if (!span.seen_digit) return 0.0;

  // Only the scanned digits are read, so an exponent never is.
  const std::string_view digits = text.substr(span.digits_start, span.end - span.digits_start);
  double magnitude = 0.0;
  const std::from_chars_result read =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
  if (read.ec == std::errc::result_out_of_range) magnitude = OutOfRange(digits);
  return span.negative ? -magnitude : magnitude;
}

std::size_t ReadNumberLength(std::string_view text) { return ScanNumber(text).end; }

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

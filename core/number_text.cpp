// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// What a typed number nearly always is: at most 2^53 as a whole number of
// its digits, and at most 22 digits after the point. Both the whole number
// and the power of ten are then doubles exactly, and their quotient is
// rounded once, to nearest: the double nearest the decimal, which is what
// from_chars gives too, at a fraction of its cost. Nothing for other runs.
std::optional<double> ExactQuotient(std::string_view digits) {
  constexpr std::uint64_t kLargestExact = std::uint64_t{1} << 53;
  constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t whole = 0;
  std::size_t fraction_digits = 0;
  bool after_point = false;
  for (const char c : digits) {
    if (c == '.') {
      after_point = true;
      continue;
    }
    whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    if (whole > kLargestExact) return std::nullopt;
    if (after_point && ++fraction_digits >= kPowersOfTen.size()) return std::nullopt;
  }
  return static_cast<double>(whole) / kPowersOfTen[fraction_digits];
}

}  // namespace

double ReadNumber(std::string_view text) {
  const NumberSpan span = ScanNumber(text);
  if (!span.seen_digit) return 0.0;

  // Only the scanned digits are read, so an exponent never is.
  const std::string_view digits = text.substr(span.digits_start, span.end - span.digits_start);
  std::optional<double> magnitude = ExactQuotient(digits);
  if (!magnitude) {
    magnitude = 0.0;
    const std::from_chars_result read =
        std::from_chars(digits.data(), digits.data() + digits.size(), *magnitude, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) magnitude = OutOfRange(digits);
  }
  return span.negative ? -*magnitude : *magnitude;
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

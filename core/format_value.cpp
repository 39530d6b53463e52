// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/format_value.h"

#include <array>
#include <cmath>

#include "core/significant_digits.h"

namespace zimrol {

namespace {

// Rounds half away from zero to the given number of fraction digits.
void RoundToFraction(Decimal& decimal, int fraction_digits) {
  const int keep = decimal.exponent + 1 + fraction_digits;
  if (keep >= decimal.count) return;
  if (keep < 0) {
    decimal.count = 0;
    return;
  }
  const bool round_up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
  decimal.count = keep;
  if (!round_up) {
    decimal.DropTrailingZeros();
    return;
  }

  int i = keep - 1;
  for (; i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9'; --i) --decimal.count;  // 9 + 1 carries
  if (i >= 0) {
    ++decimal.digits[static_cast<std::size_t>(i)];
    return;
  }
  // Every kept digit was a nine, or none was kept: a single 1 one place up.
  decimal.digits[0] = '1';
  decimal.count = 1;
  ++decimal.exponent;
}

char* Put(char* out, std::string_view text) {
  for (const char c : text) *out++ = c;
  return out;
}

char* PutInteger(char* out, const Decimal& decimal, const NumberPattern& pattern) {
  out = Put(out, pattern.prefix());
  int weight = decimal.IntegerDigits() - 1;
  bool shown = false;
  for (; weight >= pattern.integer_slots(); --weight) {  // digits beyond the leftmost position
    *out++ = decimal.At(weight);
    shown = true;
  }
  int empty_slots = pattern.integer_slots() - decimal.IntegerDigits();
  for (const char c : pattern.integer_positions()) {
    if (!NumberPattern::IsDigitPosition(c)) {
      if (shown) *out++ = c;
    } else if (empty_slots > 0) {
      --empty_slots;
      if (c == '0') {
        *out++ = '0';
        shown = true;
      }
    } else {
      *out++ = decimal.At(weight--);
      shown = true;
    }
  }
  return Put(out, pattern.integer_suffix());
}

char* PutFraction(char* out, const Decimal& decimal, const NumberPattern& pattern) {
  // A "#" shows its digit unless it and every position right of it hold 0;
  // the decimal holds no trailing zeros, so that is up to its last digit.
  const int nonzero_digits = decimal.count > 0 ? decimal.count - decimal.exponent - 1 : 0;
  int weight = -1;
  for (const char c : pattern.fraction_positions()) {
    if (!NumberPattern::IsDigitPosition(c)) {
      *out++ = c;
    } else {
      if (c == '0' || -weight <= nonzero_digits) *out++ = decimal.At(weight);
      --weight;
    }
  }
  return Put(out, pattern.fraction_suffix());
}

template <class Number>
std::string Format(Number value, const NumberPattern& pattern, std::string_view decimal_separator) {
  if (!std::isfinite(value)) return {};

  Decimal decimal = SignificantDigits(std::fabs(value));
  RoundToFraction(decimal, pattern.fraction_slots());

  // Sign, every literal, every digit and the separator at most. Rendering
  // into a local buffer lets the compiler keep the digits in registers.
  const std::size_t bound =
      1 + pattern.text().size() + static_cast<std::size_t>(decimal.IntegerDigits()) + decimal_separator.size();
  std::array<char, 128> local;
  std::string large;
  char* const begin = bound <= local.size() ? local.data() : (large.resize(bound), large.data());
  char* end = begin;
  if (std::signbit(value) && decimal.count > 0) *end++ = '-';
  end = PutInteger(end, decimal, pattern);
  if (pattern.has_point()) {
    end = Put(end, decimal_separator);
    end = PutFraction(end, decimal, pattern);
  }
  return std::string(begin, end);
}

}  // namespace

std::string FormatValue(float value, const NumberPattern& pattern, std::string_view decimal_separator) {
  return Format(value, pattern, decimal_separator);
}

std::string FormatValue(double value, const NumberPattern& pattern, std::string_view decimal_separator) {
  return Format(value, pattern, decimal_separator);
}

}  // namespace zimrol

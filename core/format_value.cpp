// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/format_value.h"

#include <algorithm>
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

char* Put(char* out, std::string_view text) { return std::copy(text.begin(), text.end(), out); }

// The integer positions one by one, with the literals between them.
char* PutInteger(char* out, const Decimal& decimal, const NumberPattern& pattern) {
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
  return out;
}

// The fraction positions one by one, with the literals between them. A "#"
// shows its digit unless it and every position right of it hold 0; the
// decimal holds no trailing zeros, so that is up to its last digit.
char* PutFraction(char* out, const Decimal& decimal, const NumberPattern& pattern) {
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
  return out;
}

// Writes the text from `out`, which has room for the sign, every literal,
// every digit and the separator, and returns its end.
char* Render(char* out, bool negative, const Decimal& decimal, const NumberPattern& pattern,
             std::string_view decimal_separator) {
  if (negative && decimal.count > 0) *out++ = '-';
  out = Put(out, pattern.prefix());
  out = PutInteger(out, decimal, pattern);
  out = Put(out, pattern.integer_suffix());
  if (!pattern.has_point()) return out;
  out = Put(out, decimal_separator);
  out = PutFraction(out, decimal, pattern);
  return Put(out, pattern.fraction_suffix());
}

template <class Number>
void Format(std::string& text, Number value, const NumberPattern& pattern, std::string_view decimal_separator) {
  if (!std::isfinite(value)) {
    text.clear();
    return;
  }
  Decimal decimal = SignificantDigits(std::fabs(value));
  RoundToFraction(decimal, pattern.fraction_slots());
  const bool negative = std::signbit(value);
  const std::size_t bound =
      1 + pattern.text().size() + static_cast<std::size_t>(decimal.IntegerDigits()) + decimal_separator.size();
  // Into a local buffer and then copied once, into the storage the text
  // has; only a value of many digits under many positions needs more.
  // Written into the text's storage at once, a new string grows to the bound: FormatValue 2.26x to_chars (goal 2).
  std::array<char, 64> local;
  text.clear();
  if (bound <= local.size()) {
    const char* const end = Render(local.data(), negative, decimal, pattern, decimal_separator);
    text.append(local.data(), static_cast<std::size_t>(end - local.data()));
    return;
  }
  text.resize(bound);
  text.resize(
      static_cast<std::size_t>(Render(text.data(), negative, decimal, pattern, decimal_separator) - text.data()));
}

}  // namespace

std::string FormatValue(float value, const NumberPattern& pattern, std::string_view decimal_separator) {
  std::string text;
  Format(text, value, pattern, decimal_separator);
  return text;
}

std::string FormatValue(double value, const NumberPattern& pattern, std::string_view decimal_separator) {
  std::string text;
  Format(text, value, pattern, decimal_separator);
  return text;
}

void FormatValueInto(std::string& text, float value, const NumberPattern& pattern, std::string_view decimal_separator) {
  Format(text, value, pattern, decimal_separator);
}

}  // namespace zimrol

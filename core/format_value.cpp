// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/format_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

#include "core/significant_digits.h"

// Every label is rendered at every keystroke, so the usual case compiles
// into straight code: the program's own patterns are plain (the pattern
// says so, worked out once), and their pieces are put whole, inlined into
// one function, with moves of a fixed size rather than calls. Patterns with
// literals between their positions take the loops over the positions, out
// of line.

namespace zimrol {

namespace {

// Rounds half away from zero to the given number of fraction digits.
[[gnu::always_inline]] inline void RoundToFraction(Decimal& decimal, int fraction_digits) {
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

// Literals are a few bytes each (a mark, a separator, a unit word), often
// none, for which a call to memcpy costs more than the copy: up to 3 bytes
// they go one by one, from 4 to 16 as two overlapping moves of a fixed
// size, loads and stores within the text's bytes.
[[gnu::always_inline]] inline char* Put(char* out, std::string_view text) {
  const std::size_t size = text.size();
  const char* const in = text.data();
  if (size < 4) {
    for (std::size_t i = 0; i < size; ++i) out[i] = in[i];
  } else if (size < 8) {
    std::memcpy(out, in, 4);
    std::memcpy(out + size - 4, in + size - 4, 4);
  } else if (size <= 16) {
    std::memcpy(out, in, 8);
    std::memcpy(out + size - 8, in + size - 8, 8);
  } else {
    std::memcpy(out, in, size);
  }
  return out + size;
}

// Runs of digits go out as moves of a fixed size too: a decimal holds at
// most 15 digits in its 32 bytes, so 16 can be read from any of them, and
// every output buffer keeps kSlack bytes beyond its text for what a move
// writes past the end of a run.
constexpr int kMove = 16;
constexpr std::size_t kSlack = kMove;
static_assert(std::tuple_size_v<decltype(Decimal::digits)> >= 15 + kMove);

// Runs longer than one move: huge and tiny values under patterns with that
// many positions.
[[gnu::noinline]] char* PutLongRun(char* out, const Decimal& decimal, int from, int held, int zeros_before,
                                   int length) {
  std::memset(out, '0', static_cast<std::size_t>(length));
  if (held > 0) std::memcpy(out + zeros_before, decimal.digits.data() + from, static_cast<std::size_t>(held));
  return out + length;
}

// A run of `length` digits: those of the decimal at indices [first,
// first + length), '0' outside the held ones. A short run is zeros laid
// down, the held digits moved over them, and zeros again after those.
[[gnu::always_inline]] inline char* PutRun(char* out, const Decimal& decimal, int first, int length) {
  const int from = std::max(first, 0);
  const int held = std::min(decimal.count, first + length) - from;
  const int zeros_before = from - first;
  if (length > kMove) return PutLongRun(out, decimal, from, held, zeros_before, length);
  std::memset(out, '0', kMove);
  if (held > 0) {
    std::memcpy(out + zeros_before, decimal.digits.data() + from, kMove);
    std::memset(out + zeros_before + held, '0', kMove);
  }
  return out + length;
}

// The integer positions one by one, with the literals between them.
[[gnu::noinline]] char* PutIntegerPositions(char* out, const Decimal& decimal, const NumberPattern& pattern) {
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

// The fraction positions one by one, with the literals between them.
[[gnu::noinline]] char* PutFractionPositions(char* out, const Decimal& decimal, const NumberPattern& pattern,
                                             int nonzero_digits) {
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

[[gnu::always_inline]] inline char* PutInteger(char* out, const Decimal& decimal, const NumberPattern& pattern) {
  out = Put(out, pattern.prefix());
  if (pattern.plain_integer()) {
    // The digits, with zeros in front up to the section's "0" positions.
    const int digits = decimal.IntegerDigits();
    const int length = std::max(digits, pattern.integer_zeros());
    out = PutRun(out, decimal, digits - length, length);
  } else {
    out = PutIntegerPositions(out, decimal, pattern);
  }
  return Put(out, pattern.integer_suffix());
}

[[gnu::always_inline]] inline char* PutFraction(char* out, const Decimal& decimal, const NumberPattern& pattern) {
  // A "#" shows its digit unless it and every position right of it hold 0;
  // the decimal holds no trailing zeros, so that is up to its last digit.
  const int nonzero_digits = decimal.count > 0 ? decimal.count - decimal.exponent - 1 : 0;
  if (pattern.plain_fraction()) {
    // The digits from the weight 10^-1 on: the "0" positions, and the "#"
    // ones up to the last nonzero digit.
    const int shown = std::max(pattern.fraction_zeros(), nonzero_digits);
    out = PutRun(out, decimal, decimal.exponent + 1, shown);
  } else {
    out = PutFractionPositions(out, decimal, pattern, nonzero_digits);
  }
  return Put(out, pattern.fraction_suffix());
}

// Sign, every literal, every digit and the separator at most, and the
// slack of the moves.
std::size_t Bound(const Decimal& decimal, const NumberPattern& pattern, std::string_view decimal_separator) {
  return 1 + pattern.text().size() + static_cast<std::size_t>(decimal.IntegerDigits()) + decimal_separator.size() +
         kSlack;
}

// Writes the text of a finite value from `begin`, which has room for
// Bound(), and returns its end.
[[gnu::always_inline]] inline char* Render(char* begin, bool negative, const Decimal& decimal,
                                           const NumberPattern& pattern, std::string_view decimal_separator) {
  char* end = begin;
  if (negative && decimal.count > 0) *end++ = '-';
  end = PutInteger(end, decimal, pattern);
  if (pattern.has_point()) {
    end = Put(end, decimal_separator);
    end = PutFraction(end, decimal, pattern);
  }
  return end;
}

template <class Number>
[[gnu::always_inline]] inline Decimal Rounded(Number value, const NumberPattern& pattern) {
  Decimal decimal = SignificantDigits(std::fabs(value));
  RoundToFraction(decimal, pattern.fraction_slots());
  return decimal;
}

// A text too long for a local buffer: a value of many digits under a
// pattern of many positions.
[[gnu::noinline]] std::string FormatLong(bool negative, const Decimal& decimal, const NumberPattern& pattern,
                                         std::string_view decimal_separator) {
  std::string text(Bound(decimal, pattern, decimal_separator), '\0');
  text.resize(
      static_cast<std::size_t>(Render(text.data(), negative, decimal, pattern, decimal_separator) - text.data()));
  return text;
}

template <class Number>
std::string Format(Number value, const NumberPattern& pattern, std::string_view decimal_separator) {
  if (!std::isfinite(value)) return {};
  const Decimal decimal = Rounded(value, pattern);
  const bool negative = std::signbit(value);
  // Rendered into a local buffer, then copied once into a string of its size.
  std::array<char, 128> local;
  if (Bound(decimal, pattern, decimal_separator) > local.size()) {
    return FormatLong(negative, decimal, pattern, decimal_separator);
  }
  return std::string(local.data(), Render(local.data(), negative, decimal, pattern, decimal_separator));
}

}  // namespace

std::string FormatValue(float value, const NumberPattern& pattern, std::string_view decimal_separator) {
  return Format(value, pattern, decimal_separator);
}

std::string FormatValue(double value, const NumberPattern& pattern, std::string_view decimal_separator) {
  return Format(value, pattern, decimal_separator);
}

void FormatValueInto(std::string& text, float value, const NumberPattern& pattern, std::string_view decimal_separator) {
  if (!std::isfinite(value)) {
    text.clear();
    return;
  }
  const Decimal decimal = Rounded(value, pattern);
  const bool negative = std::signbit(value);
  // Rendered into a local buffer, then copied once into the storage the
  // text has.
  std::array<char, 128> local;
  if (Bound(decimal, pattern, decimal_separator) > local.size()) {
    text = FormatLong(negative, decimal, pattern, decimal_separator);
    return;
  }
  const char* const end = Render(local.data(), negative, decimal, pattern, decimal_separator);
  text.assign(local.data(), static_cast<std::size_t>(end - local.data()));
}

}  // namespace zimrol

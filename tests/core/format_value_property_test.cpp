// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatValue against an independent rendering: the C library's correctly
// rounded printf gives the significant digits, and integer arithmetic does
// the rounding to the pattern's positions.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "core/format_value.h"
#include "core/number_patterns.h"

namespace zimrol {
namespace {

constexpr std::uint64_t Pow10(int n) {
  std::uint64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The magnitude at `significant` digits as N * 10^(exponent - significant + 1).
struct Scientific {
  std::uint64_t digits;
  int exponent;
};

Scientific PrintfDigits(double magnitude, int significant) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  const char* const e = std::strchr(text, 'e');
  std::uint64_t digits = 0;
  for (const char* p = text; p < e; ++p) {
    if (*p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  return {digits, std::atoi(e + 1)};
}

// Integer and fraction digits after rounding half away from zero to
// `fraction` decimals. The fraction comes back with exactly that many digits.
void RoundToDecimals(Scientific s, int significant, int fraction, std::string& whole, std::string& decimals) {
  const int scale = s.exponent - (significant - 1);  // value = digits * 10^scale
  if (s.digits == 0) {
    whole = "0";
    decimals.assign(static_cast<std::size_t>(fraction), '0');
    return;
  }
  if (scale >= 0) {
    whole = std::to_string(s.digits) + std::string(static_cast<std::size_t>(scale), '0');
    decimals.assign(static_cast<std::size_t>(fraction), '0');
    return;
  }
  std::uint64_t scaled = 0;  // the value times 10^fraction
  if (scale >= -fraction) {
    scaled = s.digits * Pow10(fraction + scale);
  } else {
    const int drop = -fraction - scale;
    if (drop <= significant) {
      const std::uint64_t unit = Pow10(drop);
      scaled = s.digits / unit + (2 * (s.digits % unit) >= unit ? 1 : 0);
    }
  }
  whole = std::to_string(scaled / Pow10(fraction));
  decimals = fraction == 0 ? "" : std::to_string(scaled % Pow10(fraction));
  decimals.insert(0, static_cast<std::size_t>(fraction) - decimals.size(), '0');
}

bool IsZero(const std::string& whole, const std::string& decimals) {
  return whole == "0" && decimals.find_first_not_of('0') == std::string::npos;
}

// "0.0#######" followed by a literal, or a whole-number pattern "<prefix>0<suffix>".
std::string ReferenceFloat(float value, std::string_view pattern) {
  const bool decimal_family = pattern.substr(0, 3) == "0.0";
  std::string whole, decimals;
  RoundToDecimals(PrintfDigits(std::fabs(value), 7), 7, decimal_family ? 8 : 0, whole, decimals);
  const std::string sign = std::signbit(value) && !IsZero(whole, decimals) ? "-" : "";
  if (decimal_family) {
    const auto last = decimals.find_last_not_of('0');
    decimals.resize(last == std::string::npos ? 1 : last + 1);
    return sign + whole + "." + decimals + std::string(pattern.substr(10));
  }
  const auto zero = pattern.find('0');
  return sign + std::string(pattern.substr(0, zero)) + whole + std::string(pattern.substr(zero + 1));
}

std::string ReferenceMemory(double kilobytes) {
  std::string whole, decimals;
  RoundToDecimals(PrintfDigits(kilobytes, 15), 15, 0, whole, decimals);
  // Groups of three for the last nine digits; anything beyond stays in front.
  std::string grouped;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t from_right = n - i;
    if (i > 0 && from_right <= 8 && from_right % 3 == 0) grouped += ' ';
    grouped += whole[i];
  }
  return grouped;
}

constexpr NumberPattern kFloatPatterns[] = {
    kDegreesPattern,     kRadiansPattern,
    kBareRadiansPattern, kGradsPattern,
    kDmsDegreesPattern,  kDmsNegativeDegreesPattern,
    kDmsMinutesPattern,  kDmsSecondsPattern,
    kCopyDegreesPattern, kCopyNegativeDegreesPattern,
    kCopyMinutesPattern,
};

TEST(FormatValueProperty, MatchesPrintfOnRandomFloats) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<std::uint32_t> any_bits;
  std::uniform_real_distribution<double> exponent(-10.0, 10.0);
  int mismatches = 0;
  constexpr int kSamples = 3'000'000;
  for (int i = 0; i < kSamples && mismatches < 10; ++i) {
    // Half raw bit patterns (mostly huge or tiny), half angles of every day.
    float value = 0.0f;
    if (i % 2 == 0) {
      value = std::bit_cast<float>(any_bits(random));
      if (!std::isfinite(value)) continue;
    } else {
      value = static_cast<float>(std::pow(10.0, exponent(random))) * ((i & 2) ? -1.0f : 1.0f);
    }
    const NumberPattern& pattern = kFloatPatterns[static_cast<std::size_t>(i) % std::size(kFloatPatterns)];
    const std::string expected = ReferenceFloat(value, pattern.text());
    const std::string actual = FormatValue(value, pattern);
    if (actual != expected) {
      ++mismatches;
      ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << " pattern \"" << pattern.text()
                    << "\": got \"" << actual << "\", reference \"" << expected << "\"";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FormatValueProperty, MatchesPrintfOnMemoryFigures) {
  std::mt19937_64 random(1048576);
  std::uniform_real_distribution<double> exponent(0.0, 15.0);
  for (int i = 0; i < 200'000; ++i) {
    const double kilobytes = std::pow(10.0, exponent(random));
    ASSERT_EQ(FormatValue(kilobytes, kMemoryPattern), ReferenceMemory(kilobytes)) << "kilobytes " << kilobytes;
  }
}

}  // namespace
}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/significant_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace zimrol {
namespace {

// The digits as the C library's correctly rounded printf gives them,
// trailing zeros dropped: "1.500000e-08" -> "15" and -8.
std::string Expected(double magnitude, int significant, int& exponent) {
  char text[64];
  // "%e" puts one digit before the point, so the precision is one less than the digits wanted: 7
  // digits of 1.5 need a precision of 6, "1.500000e+00".
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  const char* const e = std::strchr(text, 'e');
  std::string digits;
  for (const char* p = text; p < e; ++p) {
    if (*p != '.') digits += *p;
  }
  exponent = std::atoi(e + 1);
  // For zero no digit but '0' is found: npos + 1 wraps to 0 and the whole string goes, so zero has
  // no digits.
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

std::string Held(const Decimal& decimal) {
  return std::string(decimal.digits.data(), static_cast<std::size_t>(decimal.count));
}

// The template keeps a float a float for SignificantDigits, while Expected widens it to double,
// which is exact. The caller passes 7 for floats and 15 for doubles.
template <class Number>
bool Agrees(Number magnitude, int significant) {
  int exponent = 0;
  const std::string expected = Expected(magnitude, significant, exponent);
  const Decimal actual = SignificantDigits(magnitude);
  // Zero has no leading digit, so its exponent is not compared.
  return Held(actual) == expected && (expected.empty() || actual.exponent == exponent);
}

TEST(SignificantDigits, AgreesWithPrintfOnChosenFloats) {
  // clang-format off
  const float cases[] = {
      0.0f, 1.0f, 0.1f, 57.29578f, 123456792.0f, 9999999.0f, 10000000.0f, 16777216.0f, 16777217.0f,
      4194304.5f,                          // a tie at the seventh digit, to even
      4194305.5f, 0.99999994f, 9.9999995f, 0.0099999998f, 1e-12f, 9.99e-13f, 1e-38f,
      std::numeric_limits<float>::max(), std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
      8589934592.0f, 9999999488.0f, 1e10f, 3e38f,
  };
  // clang-format on
  for (const float value : cases) {
    SCOPED_TRACE(::testing::Message() << value);
    int exponent = 0;
    const std::string expected = Expected(value, 7, exponent);
    const Decimal actual = SignificantDigits(value);
    EXPECT_EQ(Held(actual), expected);
    if (!expected.empty()) {
      EXPECT_EQ(actual.exponent, exponent);
    }
  }
}

TEST(SignificantDigits, AgreesWithPrintfOnChosenDoubles) {
  // clang-format off
  const double cases[] = {0.0, 1.0, 1048575.9, 2097152.0, 24680656.0, 1073741824.0, 0.1, 999999999999999.5,
                          1e15, 123456789012345678.0, std::numeric_limits<double>::max()};
  // clang-format on
  for (const double value : cases) {
    SCOPED_TRACE(::testing::Message() << value);
    EXPECT_TRUE(Agrees(value, 15));
  }
}

// Every positive finite float, on all cores. Takes minutes, so it runs on
// demand: core_tests --gtest_also_run_disabled_tests --gtest_filter='*EveryFloat*'
TEST(SignificantDigits, DISABLED_AgreesWithPrintfOnEveryFloat) {
  constexpr std::uint32_t kEnd = 0x7f800000u;  // +infinity
  // hardware_concurrency may return 0, which would leave no worker and a stride of 0.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<std::uint32_t> first_mismatch{kEnd};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    // t is copied because the loop goes on changing it; the counters are shared by reference and
    // outlive the workers, which are joined below.
    workers.emplace_back([&, t] {
      // Bit patterns of non-negative floats ascend with their values. With 4 threads, worker 1
      // takes 1, 5, 9 and so on, so no pattern is checked twice.
      for (std::uint32_t bits = t; bits < kEnd; bits += threads) {
        if (!Agrees(std::bit_cast<float>(bits), 7)) {
          ++mismatches;
          std::uint32_t seen = first_mismatch.load();
          // Keeps the lowest mismatch: a failed exchange reloads seen, and the loop ends once a
          // lower pattern is stored.
          while (bits < seen && !first_mismatch.compare_exchange_weak(seen, bits)) {
          }
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(mismatches.load(), 0u) << "first at bits 0x" << std::hex << first_mismatch.load();
}

}  // namespace
}  // namespace zimrol

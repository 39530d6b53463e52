// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "tests/core/exact.h"

namespace zimrol {
namespace {

using exact::Bits;

struct ReadCase {
  const char* text;
  double expected;
};

TEST(ReadNumber, ReadsTheNumberAtTheStart) {
  const ReadCase cases[] = {
      {"", 0.0},
      // A lone sign or point is a positive zero, blanks before it or not.
      {"-", 0.0},
      {"+", 0.0},
      {".", 0.0},
      {"-.", 0.0},
      {"   -", 0.0},
      {"12.5", 12.5},
      {"-12.5", -12.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.", 5.0},
      {"1.2.3", 1.2},
      {"1,5", 1.0},
      {"12abc", 12.0},
      {"abc", 0.0},
      {"+5", 5.0},
      {"  7", 7.0},
      {"\t\t7", 7.0},
      {"0.1", 0.1},
      {"-0", -0.0},  // the sign of a typed zero is kept
      {"-000", -0.0},
      {"+-5", 0.0},  // one sign only
      {"--5", 0.0},
      {"3-5", 3.0},  // a sign after the start ends the number
      // Pasted text only: stops at an exponent, a radix prefix, inner blanks.
      {"1e5", 1.0},
      {"2E-3", 2.0},
      {"0x1A", 0.0},
      {"- 5", 0.0},
      {"1 000", 1.0},
      {"1\t5", 1.0},
      {"inf", 0.0},
      {"nan", 0.0},
      {" -5", -5.0},
      {"\xd0\xb0", 0.0},  // a Cyrillic letter
      {"\xd9\xab"
       "5",
       0.0},        // U+066B, a decimal separator that is not ours
      {"١٢", 0.0},  // Arabic-Indic digits are not digits here
      // Correctly rounded to the nearest double, however many digits.
      {"0.30000000000000004440892098500626161694526672363281250", 0.30000000000000004},
      {"9007199254740993", 9007199254740992.0},  // a tie, to even
      // Both sides of the short way for at most 2^53 and 22 decimals.
      {"9007199254740992", 9007199254740992.0},
      {"9007199254740995", 9007199254740996.0},
      {"0.9007199254740993", 0.9007199254740993},
      {"0.0000000000000000000005", 5e-22},   // 22 decimals
      {"0.00000000000000000000005", 5e-23},  // 23
      {"0.3333333333333333333333", 0.3333333333333333333333},
      {"00000000000000000000000000012.5", 12.5},  // leading zeros are no digits of the whole
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    EXPECT_EQ(Bits(ReadNumber(c.text)), Bits(c.expected));
  }
}

TEST(ReadNumber, ReadsTheLargestDoubleFromItsDigits) {
  EXPECT_EQ(ReadNumber("17976931348623157" + std::string(292, '0')), std::numeric_limits<double>::max());
}

TEST(ReadNumber, DigitsBeyondTheDoubleRangeAreInfiniteNotACrash) {
  const std::string huge(400, '9');
  EXPECT_EQ(ReadNumber(huge), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("-" + huge + ".5"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadNumber("1" + std::string(309, '0')), std::numeric_limits<double>::infinity());
}

TEST(ReadNumber, DigitsBelowTheDoubleRangeAreZeroOfTheirSign) {
  const std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(Bits(ReadNumber(tiny)), Bits(0.0));
  EXPECT_EQ(Bits(ReadNumber("-" + tiny)), Bits(-0.0));
  // Subnormal doubles are values, not failures.
  EXPECT_EQ(ReadNumber("0." + std::string(320, '0') + "5"), 5e-321);
}

TEST(ReadNumber, LeadingZerosDoNotMakeAValueLarge) {
  const std::string zeros(2000, '0');
  EXPECT_EQ(ReadNumber(zeros + "12.5"), 12.5);
  EXPECT_EQ(Bits(ReadNumber(zeros)), Bits(0.0));
}

// How far ReadNumber reads, and that the part read gives what the whole
// text gives: the rest plays no part.
TEST(ReadNumberLength, EndsWhereReadingStops) {
  struct LengthCase {
    const char* text;
    std::size_t length;
  };
  const LengthCase cases[] = {
      {"", 0},
      // The start of a number being typed is read whole.
      {"-", 1},
      {".", 1},
      {"1.", 2},
      {"-.", 2},
      {"+", 1},
      {"  ", 2},
      {"\t-1.5", 5},
      {"12.5", 4},
      // Read in part.
      {"1.2.3", 3},
      {"1,5", 1},
      {"0,25", 1},
      {"1 000", 1},
      {"5 ", 1},
      {"1e3", 1},
      {"\xe2\x88\x92"
       "5",
       0},  // U+2212, a minus sign that is not "-"
      {"3-5", 1},
      {"+-5", 1},
      {"- 5", 1},
      {"12abc", 2},
      {"abc", 0},
  };
  for (const LengthCase& c : cases) {
    const std::string_view text = c.text;
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    EXPECT_EQ(ReadNumberLength(text), c.length);
    EXPECT_EQ(Bits(ReadNumber(text.substr(0, c.length))), Bits(ReadNumber(text)));
  }
}

TEST(ToSingle, RoundsToTheNearestFloat) {
  EXPECT_EQ(Bits(*ToSingle(0.1)), Bits(0.100000001490116119384765625f));
  EXPECT_EQ(Bits(*ToSingle(12.345678)), Bits(12.3456783294677734375f));
  EXPECT_EQ(Bits(*ToSingle(-0.0)), Bits(-0.0f));
  // Ties go to even: 1 + 2^-24 lies halfway between 1 and the next float.
  EXPECT_EQ(Bits(*ToSingle(1.0 + 0x1p-24)), Bits(1.0f));
  EXPECT_EQ(Bits(*ToSingle(1.0 + 0x1p-23 + 0x1p-24)), Bits(1.0f + 0x1p-22f));
}

TEST(ToSingle, TinyValuesBecomeSubnormalsOrZero) {
  EXPECT_EQ(Bits(*ToSingle(0x1p-149)), 1u);
  EXPECT_EQ(Bits(*ToSingle(0x1p-151)), 0u);
  EXPECT_EQ(Bits(*ToSingle(-1e-300)), Bits(-0.0f));
}

TEST(ToSingle, OverflowsWhereRoundingWouldGiveInfinity) {
  constexpr double kLargestFloat = 0x1.fffffep127;  // 3.4028235e38
  constexpr double kHalfwayToInfinity = 0x1.ffffffp127;
  EXPECT_EQ(*ToSingle(kLargestFloat), std::numeric_limits<float>::max());
  EXPECT_EQ(*ToSingle(std::nextafter(kHalfwayToInfinity, 0.0)), std::numeric_limits<float>::max());
  EXPECT_EQ(*ToSingle(-std::nextafter(kHalfwayToInfinity, 0.0)), -std::numeric_limits<float>::max());
  for (const double value :
       {kHalfwayToInfinity, -kHalfwayToInfinity, 1e39, -1e39, std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(ToSingle(value).has_value());
  }
}

TEST(ReadSingle, TypedTenToTheThirtyNinthOverflows) {
  EXPECT_FALSE(ReadSingle("1" + std::string(39, '0')).has_value());
  EXPECT_EQ(ReadSingle("3" + std::string(38, '0')), 3e38f);
  EXPECT_EQ(Bits(*ReadSingle("-0")), Bits(-0.0f));
}

TEST(CommaToDot, ReplacesEveryCommaAndNothingElse) {
  EXPECT_EQ(CommaToDot("1,2,3"), "1.2.3");
  EXPECT_EQ(CommaToDot("57,29578°"), "57.29578°");
  EXPECT_EQ(CommaToDot("12.5 рад"), "12.5 рад");
  EXPECT_EQ(CommaToDot(""), "");
  EXPECT_EQ(CommaToDot(",,"), "..");
  // U+066B ARABIC DECIMAL SEPARATOR is not a comma and stays.
  EXPECT_EQ(CommaToDot("57\xd9\xab"
                       "29578°"),
            "57\xd9\xab"
            "29578°");
}

}  // namespace
}  // namespace zimrol

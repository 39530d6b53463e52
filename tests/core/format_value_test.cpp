// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/format_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/number_patterns.h"

namespace zimrol {
namespace {

struct FloatCase {
  float value;
  NumberPattern pattern;
  const char* expected;
};

TEST(FormatValue, RendersFloatsAtSevenSignificantDigits) {
  const FloatCase cases[] = {
      {57.295780181884765625f, kDegreesPattern, "57.29578°"},
      {0.1f, kBareRadiansPattern, "0.1"},
      {45.0f, kRadiansPattern, "45.0 рад"},
      {-45.0f, kDegreesPattern, "-45.0°"},
      {-0.785398185253143310546875f, kRadiansPattern, "-0.7853982 рад"},
      {-50.0f, kGradsPattern, "-50.0 град"},
      {0.0f, kGradsPattern, "0.0 град"},
      {0.0012345678f, kBareRadiansPattern, "0.00123457"},
      {1e-9f, kBareRadiansPattern, "0.0"},
      {123456792.0f, kBareRadiansPattern, "123456800.0"},
      {360.0f, kDmsDegreesPattern, "360°"},
      {30.0f, kDmsNegativeDegreesPattern, "-30°"},
      {0.0f, kDmsMinutesPattern, "0'"},
      {59.0f, kDmsSecondsPattern, "59''"},
      {12.0f, kCopyDegreesPattern, "12° "},
      {0.0f, kCopyNegativeDegreesPattern, "-0° "},
      {30.0f, kCopyMinutesPattern, "30' "},
      // The largest float: 7 digits, then zeros to the units.
      {std::numeric_limits<float>::max(), kDmsDegreesPattern, "340282300000000000000000000000000000000°"},
      // A subnormal rounds to zero at the eighth fraction digit.
      {std::numeric_limits<float>::denorm_min(), kDegreesPattern, "0.0°"},
      // Seven significant digits first, then the eight fraction positions:
      // each step rounds, and the second sees only the first one's digits.
      {0.12345678f, kBareRadiansPattern, "0.1234568"},
      {0.01f, kBareRadiansPattern, "0.01"},         // 0.0099999997..., up at the 7th digit
      {0.009999995f, kBareRadiansPattern, "0.01"},  // 9.999995e-3, up at the 8th decimal
      {99.999995f, kBareRadiansPattern, "99.99999"},
      {1.5e-8f, kBareRadiansPattern, "0.00000002"},  // 1.4999999e-8 is 1.500000e-8, a half
      {1.49e-8f, kBareRadiansPattern, "0.00000001"},
      {4e-9f, kBareRadiansPattern, "0.0"},
      {5e-9f, kBareRadiansPattern, "0.00000001"},  // 4.9999999e-9 is 5.000000e-9, a half
      // Whole-number patterns round the fraction away.
      {52.5f, kDmsSecondsPattern, "53''"},
      {52.49f, kDmsSecondsPattern, "52''"},
      {0.5f, kDmsDegreesPattern, "1°"},
      {0.4f, kDmsDegreesPattern, "0°"},
      // A tie at the seventh significant digit goes to even, as the exact
      // value is rounded once: 4194304.5 has eight digits.
      {4194304.5f, kDmsSecondsPattern, "4194304''"},
      {4194305.5f, kDmsSecondsPattern, "4194306''"},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value << " pattern \"" << c.pattern.text() << "\"");
    EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected);
  }
}

TEST(FormatValue, RendersNoSignOnAZero) {
  EXPECT_EQ(FormatValue(-0.0f, kDegreesPattern), "0.0°");
  EXPECT_EQ(FormatValue(-0.0f, kDmsSecondsPattern), "0''");
  EXPECT_EQ(FormatValue(-4e-9f, kRadiansPattern), "0.0 рад");  // rounds to zero
  EXPECT_EQ(FormatValue(-0.4f, kDmsMinutesPattern), "0'");
  EXPECT_EQ(FormatValue(-5e-9f, kBareRadiansPattern), "-0.00000001");
  EXPECT_EQ(FormatValue(-std::numeric_limits<float>::denorm_min(), kGradsPattern), "0.0 град");
}

struct DoubleCase {
  double value;
  const char* expected;
};

TEST(FormatValue, GroupsMemoryFiguresWithoutLeadingBlanks) {
  const DoubleCase cases[] = {
      {1048575.9, "1 048 576"},
      {2097152.0, "2 097 152"},
      {524288.0, "524 288"},
      {1024.0, "1 024"},
      {999.5, "1 000"},
      {999.4, "999"},
      {0.0, "0"},
      {0.4, "0"},
      {25165824.0, "25 165 824"},  // 24 GiB in kilobytes
      // Digits beyond the pattern's nine positions stand in front of them,
      // ungrouped, as the pattern has no place for another blank.
      {1073741824.0, "1073 741 824"},  // 1 TiB
      {999999999.5, "1000 000 000"},
      {123456789012345.6, "123456789 012 346"},
      // Doubles keep 15 significant digits; the rest count as zeros.
      {1234567890123456789.0, "1234567890123 460 000"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value);
    EXPECT_EQ(FormatValue(c.value, kMemoryPattern), c.expected);
  }
}

TEST(FormatValue, RendersDoublesAtFifteenSignificantDigits) {
  EXPECT_EQ(FormatValue(0.1, kBareRadiansPattern), "0.1");
  EXPECT_EQ(FormatValue(57.295779513082323, kDegreesPattern), "57.29577951°");
  EXPECT_EQ(FormatValue(1.0 / 3.0, kBareRadiansPattern), "0.33333333");
  EXPECT_EQ(FormatValue(-2.5, kDmsMinutesPattern), "-3'");
}

TEST(FormatValue, WritesTheGivenDecimalSeparator) {
  const float degrees = 57.295780181884765625f;
  EXPECT_EQ(FormatValue(degrees, kDegreesPattern, "."), "57.29578°");
  EXPECT_EQ(FormatValue(degrees, kDegreesPattern, ","), "57,29578°");
  // A separator of two bytes, U+066B, is written as it is, into a new text
  // and over an old one alike.
  const std::string arabic = "\xd9\xab";
  EXPECT_EQ(FormatValue(degrees, kDegreesPattern, arabic), "57" + arabic + "29578°");
  std::string text = "0.0°";
  FormatValueInto(text, degrees, kDegreesPattern, arabic);
  EXPECT_EQ(text, "57" + arabic + "29578°");
  // Patterns without a point never show the separator.
  EXPECT_EQ(FormatValue(1048575.9, kMemoryPattern, ","), "1 048 576");
  EXPECT_EQ(FormatValue(12.0f, kCopyDegreesPattern, arabic), "12° ");
}

// A label's text is rendered over the last one: the same text as a new
// string, in the storage the text already has.
TEST(FormatValue, WritesIntoTheStorageATextHas) {
  const FloatCase cases[] = {
      {0.785398185253143310546875f, kRadiansPattern, "0.7853982 рад"},
      {std::numeric_limits<float>::max(), kGradsPattern, "340282300000000000000000000000000000000.0 град"},
      {-5e-9f, kBareRadiansPattern, "-0.00000001"},
      {4194304.5f, kDmsSecondsPattern, "4194304''"},
      {std::numeric_limits<float>::infinity(), kDegreesPattern, ""},
  };
  std::string text;
  text.reserve(64);
  const char* const storage = text.data();
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value << " pattern \"" << c.pattern.text() << "\"");
    FormatValueInto(text, c.value, c.pattern);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(text.data(), storage);
  }
}

TEST(FormatValue, RendersNothingForValuesThatAreNotNumbers) {
  EXPECT_EQ(FormatValue(std::numeric_limits<float>::infinity(), kDegreesPattern), "");
  EXPECT_EQ(FormatValue(std::numeric_limits<float>::quiet_NaN(), kDegreesPattern), "");
  EXPECT_EQ(FormatValue(-std::numeric_limits<double>::infinity(), kMemoryPattern), "");
}

}  // namespace
}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dms_breakdown.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/format_value.h"
#include "tests/core/exact.h"

namespace zimrol {
namespace {

using exact::Bits;

// Checks how a number of degrees splits into whole degrees, minutes and seconds, and how the
// labels then show the parts. Each case goes through SplitDegMinSec, whose floats are compared by
// bit pattern, and then through LabelTexts together with the original degrees. Signs differ
// between the two: -30.2625 splits into -30, -15, -45 but reads -30° 15' 45''.
struct BreakdownCase {
  float degrees;
  std::array<float, 3> dms;
  const char* degrees_text;
  const char* minutes_text;
  const char* seconds_text;
};

// The split of the degrees as the labels of its row show it.
std::array<std::string, 3> LabelTexts(float degrees, const std::array<float, 3>& dms) {
  // Each part is a magnitude with a pointer to its pattern. The minus is part of the degrees
  // pattern, since a magnitude of 0 could not carry it.
  std::array<std::string, 3> texts;
  const std::array<DmsPartText, 3> parts = DmsPartTexts(ShownDmsParts(degrees, dms), kDmsLabelPatterns);
  for (std::size_t i = 0; i < 3; ++i) texts[i] = FormatValue(parts[i].magnitude, *parts[i].pattern);
  return texts;
}

// Minutes are cut and only the seconds are rounded: 0.345678 * 60 = 20.74 gives 20', and 0.74 * 60
// = 44.4 gives 44''.
TEST(SplitDegMinSec, SplitsDegreesRoundingTheSecondsOnce) {
  const BreakdownCase cases[] = {
      {0.0f, {0, 0, 0}, "0°", "0'", "0''"},
      {30.5f, {30, 30, 0}, "30°", "30'", "0''"},
      {12.345678f, {12, 20, 44}, "12°", "20'", "44''"},
      {0.03125f, {0, 1, 52}, "0°", "1'", "52''"},  // 52.5'' ties to even
      {0.09375f, {0, 5, 38}, "0°", "5'", "38''"},  // 37.5'' ties to even
      {0.9999f, {1, 0, 0}, "1°", "0'", "0''"},     // 59.64'' -> 60'' -> 60' -> 1°
      {59.99999f, {60, 0, 0}, "60°", "0'", "0''"},
      {359.9999f, {360, 0, 0}, "360°", "0'", "0''"},  // not reduced modulo 360
      {720.5f, {720, 30, 0}, "720°", "30'", "0''"},
      {-0.5f, {-0.0f, -30, 0}, "-0°", "30'", "0''"},
      {-12.5f, {-12, -30, 0}, "-12°", "30'", "0''"},
      {-30.2625f, {-30, -15, -45}, "-30°", "15'", "45''"},
      // Negative angles carry away from zero like positive ones.
      {-0.9999f, {-1, 0, 0}, "-1°", "0'", "0''"},
      {-359.9999f, {-360, 0, 0}, "-360°", "0'", "0''"},
      {-0.0f, {-0.0f, 0, 0}, "0°", "0'", "0''"},      // -0 is not below zero
      {0.0166666675f, {0, 1, 0}, "0°", "1'", "0''"},  // the float nearest 1/60
      {3.4028235e38f, {3.4028235e38f, 0, 0}, "340282300000000000000000000000000000000°", "0'", "0''"},
      {1e-45f, {0, 0, 0}, "0°", "0'", "0''"},  // a subnormal
  };
  for (const BreakdownCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "degrees " << c.degrees);
    const std::array<float, 3> dms = SplitDegMinSec(c.degrees);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(::testing::Message() << "dms[" << i << "]");
      EXPECT_EQ(Bits(dms[i]), Bits(c.dms[i])) << dms[i];
    }
    // The degrees are passed along because the parts alone cannot settle the sign: -0.5 and -0.0
    // both have -0.0 as whole degrees, yet they read "-0°" and "0°".
    const std::array<std::string, 3> texts = LabelTexts(c.degrees, dms);
    EXPECT_EQ(texts[0], c.degrees_text);
    EXPECT_EQ(texts[1], c.minutes_text);
    EXPECT_EQ(texts[2], c.seconds_text);
  }
}

}  // namespace
}  // namespace zimrol

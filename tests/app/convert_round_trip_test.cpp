// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every copy of an angle, converted, is the same copy again, and an angle's
// conversion is what the main window's copies give once the same text is
// in its boxes: over random floats of every size, every-day decimals, typed
// degrees-minutes-seconds, and the edges of the float range and of the
// seconds' carries.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "app/convert/angle_converter.h"
#include "app/convert/angle_text.h"
#include "tests/main/logic_fixture.h"
#include "tests/support/shortest_decimal.h"
#include "tests/support/tab_fields.h"

namespace zimrol {
namespace {

// What the window's copies are once the entry is in its unit's boxes: the
// number pasted into its box, or the whole degrees-minutes-seconds angle
// into the row.
std::string WindowCopies(const std::string& text, const AngleEntry& entry) {
  testing::LogicFixture window;
  window.user.Click(entry.unit);
  const Place place = PlaceOf(entry.unit);
  window.user.Paste(place, entry.unit == Unit::DegMinSec ? text : entry.texts[0]);
  std::string copies;
  for (const Unit unit : kUnits) copies += (unit == kUnits.front() ? "" : "\t") + window.Copy(unit);
  return copies;
}

// The text with each power of ten of eight digits or more written as the
// float nearest it shows where it lies below: 10^28 as 9999999 and zeros.
std::string NinesBelowPowersOfTen(const std::string& text) {
  std::string nines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
    const std::string run = text.substr(at, std::max(end, at + 1) - at);
    const bool power_of_ten = run.size() >= 8 && run.front() == '1' && run.find_first_not_of('0', 1) == run.npos;
    nines += power_of_ten ? "9999999" + std::string(run.size() - 8, '0') : run;
    at += run.size();
  }
  return nines;
}

// Roughly the angle in degrees, to tell the top of the range.
double RoughDegrees(Unit unit, float value) {
  switch (unit) {
    case Unit::Radian: return value * 180.0 / 3.14159265358979;
    case Unit::Grad: return value * 0.9;
    case Unit::Degree:
    case Unit::DegMinSec: break;
  }
  return value;
}

class RoundTrip : public ::testing::Test {
 protected:
  // Converts the text, checks the answer against the window, then every copy
  // in the answer converted once more.
  void Check(const std::string& text, Unit unit, float value) {
    SCOPED_TRACE(text);
    const auto read = ReadAngleText(text, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<AngleEntry>(read));
    std::string line;
    ASSERT_EQ(lines_.Answer(text, line), LineAnswer::Converted);
    EXPECT_EQ(line, WindowCopies(text, std::get<AngleEntry>(read)));
    const std::vector<std::string> copies = testing::TabFields(line);
    ASSERT_EQ(copies.size(), 4U);
    for (std::size_t i = 0; i < copies.size(); ++i) {
      SCOPED_TRACE(copies[i]);
      std::string again;
      const LineAnswer answer = lines_.Answer(copies[i], again);
      if (answer == LineAnswer::OutOfRange) {
        // At the very top of the range a copy's seventh digit, rounded up,
        // can lie beyond the largest angle that converts, as it would in
        // the window's box.
        EXPECT_GT(std::fabs(RoughDegrees(unit, value)), 3.06e38);
        ++beyond_the_top_;
        continue;
      }
      ASSERT_EQ(answer, LineAnswer::Converted);
      const std::vector<std::string> copies_again = testing::TabFields(again);
      ASSERT_EQ(copies_again.size(), 4U);
      if (copies[i] == "-0° 0' 0''") {
        // An angle of less than half a second below zero: the window reads
        // its copy as a negative zero, which copies without a sign.
        EXPECT_EQ(copies_again[i], "0° 0' 0''");
        ++signed_zeros_;
        continue;
      }
      if (copies_again[i] != copies[i]) {
        // A power of ten that no float holds can read as the float below
        // it, which shows one digit shorter: 10^28 radians as
        // 9999999000000000000000000000.0 рад.
        EXPECT_EQ(copies_again[i], NinesBelowPowersOfTen(copies[i]));
        ++powers_of_ten_;
        continue;
      }
      ++checked_;
    }
  }

  void CheckNumber(float value) {
    constexpr std::array<std::pair<Unit, const char*>, 3> kMarks = {
        {{Unit::Radian, " рад"}, {Unit::Degree, "°"}, {Unit::Grad, " град"}}};
    for (const auto& [unit, mark] : kMarks) {
      // Beyond these every text of the unit fails: the grads of the degrees.
      if (unit == Unit::Radian && std::fabs(value) > 5.3e36f) continue;
      if (unit == Unit::Degree && std::fabs(value) > 3.06e38f) continue;
      Check(testing::ShortestDecimal(value) + mark, unit, value);
    }
  }

  LineConverter lines_{".", std::nullopt, std::nullopt};
  int checked_ = 0;
  int signed_zeros_ = 0;
  int beyond_the_top_ = 0;
  int powers_of_ten_ = 0;
};

TEST_F(RoundTrip, EveryCopyConvertsBackToItself) {
  const float max = std::numeric_limits<float>::max();
  const float edges[] = {0.0f,
                         -0.0f,
                         std::numeric_limits<float>::denorm_min(),
                         -std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::min(),
                         std::nextafter(std::numeric_limits<float>::min(), 0.0f),
                         1e-9f,
                         -0.0001f,
                         0.03125f,
                         0.09375f,
                         0.9999f,
                         -0.9999f,
                         1.0f,
                         12.345678f,
                         59.99999f,
                         -30.2625f,
                         359.9999f,
                         360.0f,
                         720.5f,
                         123456789.0f,
                         4194304.5f,
                         std::nextafter(1e28f, 1e29f),
                         5e36f,
                         -5.3e36f,
                         3.06e38f,
                         -3.06e38f,
                         max,
                         -max};
  for (const float value : edges) CheckNumber(value);
  EXPECT_GT(beyond_the_top_, 0) << "no edge reached the top of the range";
  EXPECT_GT(powers_of_ten_, 0) << "no edge copied as 10^28";

  std::mt19937 random(29);
  for (int i = 0; i < 1500; ++i) {
    // Floats of every size, and decimals of three places as people type.
    const std::uint32_t bits = random();
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) CheckNumber(value);
    CheckNumber(static_cast<float>(static_cast<std::int32_t>(random() % 800001) - 400000) / 1000.0f);
  }

  // Degrees, minutes and seconds typed, beyond 59 too, seconds with a
  // fraction.
  for (int i = 0; i < 1500; ++i) {
    const std::string sign = i % 3 == 0 ? "-" : "";
    const std::string text = sign + std::to_string(random() % 100000) + "° " + std::to_string(random() % 120) + "' " +
                             std::to_string(random() % 120) + (i % 2 ? ",5''" : "''");
    Check(text, Unit::DegMinSec, 0.0f);
  }
  EXPECT_GT(signed_zeros_, 0) << "no angle just below zero";
  EXPECT_GT(checked_, 20000);
}

}  // namespace
}  // namespace zimrol

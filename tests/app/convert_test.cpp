// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/convert/angle_converter.h"
#include "app/convert/angle_text.h"

namespace zimrol {
namespace {

// The four copies of an angle, as a line answers them.
std::string Line(const char* radians, const char* degrees, const char* dms, const char* grads) {
  return std::string(radians) + "\t" + degrees + "\t" + dms + "\t" + grads;
}

const std::string kOneRadian = Line("1.0 рад", "57.29578°", "57° 17' 45''", "63.66198 град");
// 57° 17' 45'' is not 1 radian: its seconds are rounded.
const std::string kDmsOfOneRadian = Line("1.000001 рад", "57.29583°", "57° 17' 45''", "63.66204 град");
const std::string kHalfRadian = Line("0.5 рад", "28.64789°", "28° 38' 52''", "31.83099 град");
const std::string kHalfTurn = Line("3.141593 рад", "180.0°", "180° 0' 0''", "200.0 град");
const std::string kRightAngle = Line("1.570796 рад", "90.0°", "90° 0' 0''", "100.0 град");
const std::string kOneGrad = Line("0.01570796 рад", "0.9°", "0° 54' 0''", "1.0 град");
const std::string kMinus12AndAHalfDegrees = Line("-0.2181662 рад", "-12.5°", "-12° 30' 0''", "-13.88889 град");
const std::string kTenAndAHalfDegrees = Line("0.1832596 рад", "10.5°", "10° 30' 0''", "11.66667 град");

TEST(ReadAngleText, GivesTheBoxesOfTheUnitTheirTexts) {
  const struct {
    const char* text;
    std::optional<Unit> from;
    Unit unit;
    std::vector<std::string> texts;
  } cases[] = {
      {"1.0 рад", std::nullopt, Unit::Radian, {"1.0", "", ""}},
      {" \u22120,5rad\r", std::nullopt, Unit::Radian, {"-0.5", "", ""}},
      {"+63.66198\u00a0град", std::nullopt, Unit::Grad, {"63.66198", "", ""}},
      {"1grad", std::nullopt, Unit::Grad, {"1", "", ""}},          // not "1g" in radians
      {"57.5\u00ba", Unit::Grad, Unit::Degree, {"57.5", "", ""}},  // the text's unit counts first
      {"\u221210\u00b030'15,5\"", std::nullopt, Unit::DegMinSec, {"-10", "30", "15.5"}},
      {"10\u00b0 30.25'", Unit::Radian, Unit::DegMinSec, {"10", "30.25", ""}},
      {"-12.5", Unit::DegMinSec, Unit::DegMinSec, {"-12.5", "", ""}},  // the degrees alone
      {".5", Unit::Degree, Unit::Degree, {".5", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadAngleText(c.text, c.from);
    ASSERT_TRUE(std::holds_alternative<AngleEntry>(read));
    const AngleEntry& entry = std::get<AngleEntry>(read);
    EXPECT_EQ(entry.unit, c.unit);
    EXPECT_EQ(std::vector<std::string>(entry.texts.begin(), entry.texts.end()), c.texts);
  }
}

TEST(ReadAngleText, ReadsNothingInPart) {
  const struct {
    const char* text;
    NotAngle why;
  } cases[] = {
      {"0.5", NotAngle::NoUnit},
      {" -3 ", NotAngle::NoUnit},
      {"", NotAngle::Unreadable},
      {"рад", NotAngle::Unreadable},
      {"-°", NotAngle::Unreadable},
      {"1.0 рад.", NotAngle::Unreadable},
      {"1 рад рад", NotAngle::Unreadable},
      {"1 г рад", NotAngle::Unreadable},
      {"1 RAD", NotAngle::Unreadable},
      {"1 радиан", NotAngle::Unreadable},
      {"1e5 rad", NotAngle::Unreadable},
      {"1 000 rad", NotAngle::Unreadable},
      {"1,000,000°", NotAngle::Unreadable},
      {"1.2.3°", NotAngle::Unreadable},
      {"- 5°", NotAngle::Unreadable},
      {"57\u00b0 17' 45'' N", NotAngle::Unreadable},
      {"10\u00b0 -30'", NotAngle::Unreadable},
      {"10 30 15", NotAngle::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadAngleText(c.text, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<NotAngle>(read));
    EXPECT_EQ(std::get<NotAngle>(read), c.why);
  }
  // A unit for bare numbers makes no other text an angle.
  EXPECT_EQ(std::get<NotAngle>(ReadAngleText("1.0 рад.", Unit::Radian)), NotAngle::Unreadable);
}

TEST(LineConverter, AnswersEachAngleWithItsCopies) {
  const struct {
    const char* line;
    std::optional<Unit> from;
    std::optional<Unit> to;
    std::string answer;
  } cases[] = {
      // Each unit, with each of its marks: the window's copies of 1 radian
      // read back, but for the rounded seconds.
      {"1 рад", std::nullopt, std::nullopt, kOneRadian},
      {"1.0 рад", std::nullopt, std::nullopt, kOneRadian},
      {"1rad", std::nullopt, std::nullopt, kOneRadian},
      {"57.29578°", std::nullopt, std::nullopt, kOneRadian},
      {"57.29578 deg", std::nullopt, std::nullopt, kOneRadian},
      {"63.66198 град", std::nullopt, std::nullopt, kOneRadian},
      {"57° 17' 45''", std::nullopt, std::nullopt, kDmsOfOneRadian},
      {"57\u00b017\u203245\u2033", std::nullopt, std::nullopt, kDmsOfOneRadian},
      {"57\u00ba 17' 45\"", std::nullopt, std::nullopt, kDmsOfOneRadian},
      {"180\u00ba", std::nullopt, std::nullopt, kHalfTurn},
      {"100grad", std::nullopt, std::nullopt, kRightAngle},
      {"100 gon", std::nullopt, std::nullopt, kRightAngle},
      {"+100 град", std::nullopt, std::nullopt, kRightAngle},
      {"1 град", std::nullopt, std::nullopt, kOneGrad},
      {"10° 30'", std::nullopt, std::nullopt, kTenAndAHalfDegrees},
      // Decimal commas, as the copies of a comma locale were once written.
      {"0,5 рад", std::nullopt, std::nullopt, kHalfRadian},
      {",5rad", std::nullopt, std::nullopt, kHalfRadian},
      {"-10°30'15,5\"", std::nullopt, Unit::Degree, "-10.50431°"},
      // Negative angles: the sign shows in every unit, also where the
      // degrees-minutes-seconds are all zero.
      {"\u221212.5 deg", std::nullopt, std::nullopt, kMinus12AndAHalfDegrees},
      {"-12° 30'", std::nullopt, std::nullopt, kMinus12AndAHalfDegrees},
      {"-0,0001°", std::nullopt, std::nullopt, Line("-0.00000175 рад", "-0.0001°", "-0° 0' 0''", "-0.00011111 град")},
      {"-0.5°", std::nullopt, Unit::DegMinSec, "-0° 30' 0''"},
      // Carried seconds and minutes; typed ones are kept as they stand.
      {"0.9999°", std::nullopt, Unit::DegMinSec, "1° 0' 0''"},
      {"359.9999°", std::nullopt, Unit::DegMinSec, "360° 0' 0''"},
      {"-0.9999°", std::nullopt, Unit::DegMinSec, "-1° 0' 0''"},
      {"0° 90' 75''", std::nullopt, std::nullopt, Line("0.02654355 рад", "1.520833°", "0° 90' 75''", "1.689815 град")},
      // A number without its unit, in the unit given.
      {"0.5", Unit::Radian, std::nullopt, kHalfRadian},
      {"180", Unit::Degree, std::nullopt, kHalfTurn},
      {"-10.5", Unit::DegMinSec, Unit::Degree, "-10.5°"},
      {"1", Unit::Grad, std::nullopt, kOneGrad},
      {"100 град", Unit::Radian, Unit::Degree, "90.0°"},
      // Each unit alone.
      {"1 рад", std::nullopt, Unit::Radian, "1.0 рад"},
      {"1 рад", std::nullopt, Unit::Degree, "57.29578°"},
      {"1 рад", std::nullopt, Unit::DegMinSec, "57° 17' 45''"},
      {"1 рад", std::nullopt, Unit::Grad, "63.66198 град"},
      // Just inside the float range: 5e36 radians convert, a grad count
      // that becomes a subnormal float of degrees too.
      {"5000000000000000000000000000000000000 рад", std::nullopt, Unit::Degree,
       "286478900000000000000000000000000000000.0°"},
      {"0.000000000000000000000000000000000000012 grad", std::nullopt, std::nullopt,
       Line("0.0 рад", "0.0°", "0° 0' 0''", "0.0 град")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LineConverter lines(".", c.from, c.to);
    std::string out;
    EXPECT_EQ(lines.Answer(c.line, out), LineAnswer::Converted);
    EXPECT_EQ(out, c.answer);
  }
}

TEST(LineConverter, WritesTheLocalesSeparatorAndNeverAComma) {
  std::string out;
  LineConverter(",", std::nullopt, std::nullopt).Answer("1 rad", out);
  EXPECT_EQ(out, kOneRadian);
  out.clear();
  // U+066B, the separator of fa_IR.
  LineConverter("\xd9\xab", std::nullopt, std::nullopt).Answer("1 rad", out);
  EXPECT_EQ(out, Line("1\xd9\xab"
                      "0 рад",
                      "57\xd9\xab"
                      "29578°",
                      "57° 17' 45''",
                      "63\xd9\xab"
                      "66198 град"));
}

TEST(LineConverter, AnswersNothingForALineItCannotConvert) {
  const struct {
    const char* line;
    LineAnswer answer;
  } cases[] = {
      {"", LineAnswer::Blank},
      {" \t\u00a0\r", LineAnswer::Blank},
      {"foo", LineAnswer::NotAngle},
      {"1.0 рад.", LineAnswer::NotAngle},
      {"0.5", LineAnswer::NoUnit},
      // Beyond the float range: the number itself, the degrees of 6e36
      // radians, the grads of 5.4e36, a sum of degrees, minutes and seconds.
      {"1000000000000000000000000000000000000000 rad", LineAnswer::OutOfRange},
      {"340282400000000000000000000000000000000 град", LineAnswer::OutOfRange},
      {"6000000000000000000000000000000000000 рад", LineAnswer::OutOfRange},
      {"5400000000000000000000000000000000000 rad", LineAnswer::OutOfRange},
      {"340282000000000000000000000000000000000° 0' 99999999999999999999999999999999999999''", LineAnswer::OutOfRange},
      {"1° 1000000000000000000000000000000000000000'", LineAnswer::OutOfRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    LineConverter lines(".", std::nullopt, std::nullopt);
    std::string out = "before";
    EXPECT_EQ(lines.Answer(c.line, out), c.answer);
    EXPECT_EQ(out, "before");
  }
}

TEST(LineConverter, AnswersEachLineAsIfItCameFirst) {
  // A recalculation that fails half-way leaves the angle half changed, and
  // a degrees-minutes-seconds entry leaves its parts as typed: neither
  // shows in the lines after them.
  const std::vector<std::string> lines = {
      "5400000000000000000000000000000000000 rad",    "100 grad", "0° 90' 75''", "1 rad",
      "1° 1000000000000000000000000000000000000000'", "10° 30'",  "-0.5",        "0,5 рад"};
  LineConverter in_turn(".", Unit::DegMinSec, std::nullopt);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    std::string answer;
    std::string alone;
    EXPECT_EQ(in_turn.Answer(line, answer), LineConverter(".", Unit::DegMinSec, std::nullopt).Answer(line, alone));
    EXPECT_EQ(answer, alone);
  }
}

}  // namespace
}  // namespace zimrol

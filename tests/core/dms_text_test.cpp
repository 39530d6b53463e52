// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/dms_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zimrol {
namespace {

struct AngleCase {
  const char* text;
  DmsText expected;
};

TEST(ReadDmsText, ReadsAWholeAngleInItsParts) {
  const AngleCase cases[] = {
      // The program's own copy.
      {"57° 17' 45''", {false, "57", "17", "45"}},
      {"-10° 30' 15''", {true, "10", "30", "15"}},
      {"-0° 30' 0''", {true, "0", "30", "0"}},
      // What other programs and documents write.
      {"57°17'45\"", {false, "57", "17", "45"}},
      {"57° 17′ 45″", {false, "57", "17", "45"}},
      {"-10°30'15,5\"", {true, "10", "30", "15.5"}},
      {"57º 17' 45''", {false, "57", "17", "45"}},  // the ordinal sign some keyboards give for a degree
      {"\u221210° 30′", {true, "10", "30", ""}},    // U+2212, the typographic minus
      {"+10° 30' 15''", {false, "10", "30", "15"}},
      // Seconds are optional; the last part given may have a fraction.
      {"10° 30'", {false, "10", "30", ""}},
      {"10° 30.25'", {false, "10", "30.25", ""}},
      {"10° 30,25'", {false, "10", "30.25", ""}},
      {"10° 30' .5''", {false, "10", "30", ".5"}},
      {"10° 30' 5.''", {false, "10", "30", "5."}},
      // Blanks of every kind around the parts, none needed between them.
      {"  57°17'45''  ", {false, "57", "17", "45"}},
      {"\t57°\t17'\t45''\t", {false, "57", "17", "45"}},
      {"57° 17' 45''\n", {false, "57", "17", "45"}},  // a copied line with its end
      {"\r\n57° 17' 45''\r\n", {false, "57", "17", "45"}},
      {"57°\u00a017'\u00a045''", {false, "57", "17", "45"}},  // no-break spaces
      {"57°\u202f17′\u202f45″", {false, "57", "17", "45"}},   // narrow no-break spaces
      {" -57° 17' 45''", {true, "57", "17", "45"}},
      // Marks of either kind, mixed.
      {"57°17′45''", {false, "57", "17", "45"}},
      {"57º17'45″", {false, "57", "17", "45"}},
      // A word processor's quotes for "'" and "\"", and the acute accent some
      // keyboards give, one or two of them after the seconds.
      {"45°30’15”", {false, "45", "30", "15"}},
      {"45° 30’ 15’’", {false, "45", "30", "15"}},
      {"45°30´15´´", {false, "45", "30", "15"}},
      {"\u221210° 30’ 15,5”", {true, "10", "30", "15.5"}},
      {"10° 30,25´", {false, "10", "30.25", ""}},
      {"57°17’45''", {false, "57", "17", "45"}},
      {"57°17'45´´", {false, "57", "17", "45"}},
      // The values as written: leading zeros, 60 or more, long digit runs.
      {"007° 05' 09''", {false, "007", "05", "09"}},
      {"0° 90' 0''", {false, "0", "90", "0"}},
      {"1° 75' 3600''", {false, "1", "75", "3600"}},
      {"-0° 0' 0''", {true, "0", "0", "0"}},
      {"340282300000000000000000000000000000000° 0' 0''", {false, "340282300000000000000000000000000000000", "0", "0"}},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    const std::optional<DmsText> read = ReadDmsText(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->negative, c.expected.negative);
    EXPECT_EQ(read->degrees, c.expected.degrees);
    EXPECT_EQ(read->minutes, c.expected.minutes);
    EXPECT_EQ(read->seconds, c.expected.seconds);
  }
}

TEST(ReadDmsText, ReadsNothingButAWholeAngle) {
  const char* const texts[] = {
      "",
      "   ",
      // One part only, or numbers without marks: a number as any box reads it.
      "57.5",
      "57°",
      "57° ",
      "-57°",
      "10 30 15",
      "1 000",
      "10 30' 15''",  // degrees without their mark
      "10° 30 15''",  // minutes without theirs
      "10° 30' 15",   // seconds without theirs
      "10° 30' 15'",  // a minute mark after the seconds
      // Seconds without minutes, or parts out of order.
      "10° 30''",
      "10° 30\"",
      "10' 30°",
      "30' 15''",
      // Letters, anywhere.
      "57° 17' 45'' N",
      "N 57° 17' 45''",
      "57°x 17' 45''",
      "57° 17' 45''рад",
      "1e2° 17'",
      // Two signs, a sign inside, a blank after the sign.
      "--10° 30'",
      "+-10° 30'",
      "-\u221210° 30'",
      "10° -30'",
      "10° 30' -15''",
      "10° 30' 15''-",
      "- 10° 30'",
      // An empty part between two marks.
      "10°' 15''",
      "10° ' 15''",
      "10° 30' ''",
      "°30' 15''",
      "-° 30'",
      // A point or comma before the last part, or two in it.
      "10.5° 30'",
      "10° 30.5' 15''",
      "10° 30,5' 15''",
      "10° 30' 15.5.5''",
      "10° 30' 15,5,''",
      "10° 30' .''",
      // A blank inside a part, or between a number and its mark.
      "1 0° 30'",
      "10 ° 30'",
      "10° 30 '",
      "10° 30' 15 ''",
      "10° 30' 15' '",
      // Marks that are not ours: opening quotes, the grave accent, a second
      // angle; a word processor's second mark after the minutes, one quote
      // or accent after the seconds, a mixed pair.
      "10° 30‘ 15“",
      "10° 30` 15``",
      "10° 30' 15'' 10° 30'",
      "10° 30”",
      "10° 30’’",
      "10° 30´´",
      "10° 30’ 15’",
      "10° 30´ 15´",
      "10° 30’ 15’´",
      "10° 30’ 15´’",
      // Digits that are not ASCII.
      "١٠° ٣٠'",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("text: \"") + text + "\"");
    EXPECT_FALSE(ReadDmsText(text).has_value());
  }
}

TEST(ReadDmsText, PartsHaveNoLengthLimit) {
  const std::string digits(100000, '7');
  const std::optional<DmsText> read = ReadDmsText(digits + "° " + digits + "' " + digits + "''");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->seconds, digits);
  EXPECT_FALSE(ReadDmsText(digits + "° " + digits + "' " + digits).has_value());
}

}  // namespace
}  // namespace zimrol

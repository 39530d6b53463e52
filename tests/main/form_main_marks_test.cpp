// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window's logic marks so that no value looks valid that is
// not: the labels an overflow left with figures of an older entry, and the
// boxes whose text was read only in part.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/main/logic_fixture.h"
#include "ui/main/logic/form_main.h"

namespace zimrol {
namespace {

class FormMainMarksTest : public ::testing::Test, public testing::LogicFixture {
 protected:
  // The stale labels as the view shows them, checked against the logic's.
  PlaceSet StaleShown() const {
    PlaceSet shown;
    for (const Place place : kPlaces) {
      EXPECT_EQ(form.stale(place), view.stale[IndexOf(place)]) << "place " << IndexOf(place);
      shown.set(IndexOf(place), view.stale[IndexOf(place)]);
    }
    return shown;
  }
};

PlaceSet Places(std::initializer_list<Place> places) {
  PlaceSet set;
  for (const Place place : places) set.set(IndexOf(place));
  return set;
}

const std::string kBeyond = "1" + std::string(39, '0');              // 1e39: no float holds it
const std::string kGradsOverflow = "34" + std::string(37, '0');      // 3.4e38: held, its grads are not
const std::string kNearTheTop = "3402" + std::string(35, '0');       // 3.402e38 degrees
const std::string kDegreesOverflow = "6" + std::string(36, '0');     // 6e36 rad: held, its degrees are not
const std::string kOnlyGradsOverflow = "54" + std::string(35, '0');  // 5.4e36 rad: degrees held, grads not
const std::string kMinutesOverflowing = "1" + std::string(38, '0');  // 1e38 minutes, beside 3.4e38 degrees

struct StaleCase {
  const char* name;
  Unit unit;
  std::vector<std::pair<Place, std::string>> pastes;
  PlaceSet stale;
};

// Which labels are stale after an overflow in each unit and in each box of
// the degrees-minutes-seconds row: those its recalculation did not reach,
// and all of them while a box's own number cannot be held. A copy of a
// stale unit gives what its label shows; the row converting again clears
// every stale mark.
TEST_F(FormMainMarksTest, AnOverflowLeavesStaleExactlyTheLabelsNotComputedFromTheTexts) {
  const PlaceSet not_dms = Places({Place::Radians, Place::Degrees, Place::Grads});
  const StaleCase cases[] = {
      {"radians beyond the float range", Unit::Radian, {{Place::Radians, kBeyond}}, ~Places({Place::Radians})},
      {"radians whose degrees overflow", Unit::Radian, {{Place::Radians, kDegreesOverflow}}, ~Places({Place::Radians})},
      {"radians whose grads overflow", Unit::Radian, {{Place::Radians, kOnlyGradsOverflow}}, Places({Place::Grads})},
      {"degrees beyond the float range", Unit::Degree, {{Place::Degrees, kBeyond}}, ~Places({Place::Degrees})},
      {"degrees whose grads overflow", Unit::Degree, {{Place::Degrees, kGradsOverflow}}, Places({Place::Grads})},
      {"grads beyond the float range", Unit::Grad, {{Place::Grads, kBeyond}}, ~Places({Place::Grads})},
      {"whole degrees beyond the float range", Unit::DegMinSec, {{Place::WholeDegrees, kBeyond}}, not_dms},
      {"whole degrees whose grads overflow",
       Unit::DegMinSec,
       {{Place::WholeDegrees, kGradsOverflow}},
       Places({Place::Grads})},
      {"minutes beyond the float range", Unit::DegMinSec, {{Place::Minutes, kBeyond}}, not_dms},
      {"minutes whose sum overflows",
       Unit::DegMinSec,
       {{Place::WholeDegrees, kGradsOverflow}, {Place::Minutes, kMinutesOverflowing}},
       not_dms},
      {"seconds beyond the float range", Unit::DegMinSec, {{Place::Seconds, kBeyond}}, not_dms},
      {"seconds whose sum overflows",
       Unit::DegMinSec,
       {{Place::WholeDegrees, kNearTheTop}, {Place::Seconds, kGradsOverflow}},
       not_dms},
      // The degrees convert, but from the seconds held before those typed.
      {"degrees converting beside seconds that cannot be held",
       Unit::DegMinSec,
       {{Place::Seconds, kBeyond}, {Place::WholeDegrees, "3"}},
       not_dms},
      // Both boxes' numbers are held: the degrees and radians are theirs.
      {"grads overflowing from two boxes",
       Unit::DegMinSec,
       {{Place::WholeDegrees, kGradsOverflow}, {Place::Minutes, "1"}},
       Places({Place::Grads})},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Place place : kPlaces) user.Paste(place, "");
    user.Click(c.unit);
    ASSERT_EQ(StaleShown(), PlaceSet{});
    for (const auto& [place, text] : c.pastes) user.Paste(place, text);

    EXPECT_EQ(StaleShown(), c.stale);
    bool marked = false;  // stale only while a box shown is marked
    for (const Place place : kPlaces) {
      marked = marked || (RowOf(c.unit).test(IndexOf(place)) && view.out_of_range[IndexOf(place)]);
    }
    EXPECT_TRUE(marked);
    for (const Unit unit : kUnits) {
      if (unit == c.unit) continue;
      // Beside degrees-minutes-seconds the radian label goes without its word.
      const std::string shown =
          unit == Unit::DegMinSec
              ? view.label(Place::WholeDegrees) + " " + view.label(Place::Minutes) + " " + view.label(Place::Seconds)
              : view.label(PlaceOf(unit)) + (unit == Unit::Radian && c.unit == Unit::DegMinSec ? " рад" : "");
      EXPECT_EQ(Copy(unit), shown) << "unit " << IndexOf(unit);
    }

    for (const auto& [place, text] : c.pastes) user.Paste(place, "1");
    EXPECT_EQ(StaleShown(), PlaceSet{});
  }
}

TEST_F(FormMainMarksTest, TheStaleMarksFollowTheUnitSelected) {
  user.Paste(Place::Radians, kOnlyGradsOverflow);
  ASSERT_EQ(StaleShown(), Places({Place::Grads}));
  user.Click(Unit::Degree);  // the degree box, never typed into, converts
  EXPECT_EQ(StaleShown(), PlaceSet{});
  user.Click(Unit::Radian);  // the radian box still overflows at the grads
  EXPECT_EQ(StaleShown(), Places({Place::Grads}));
  user.Click(Unit::Grad);  // the grad label is hidden, and every other converts from the grads box
  EXPECT_EQ(StaleShown(), PlaceSet{});
}

struct PartlyReadCase {
  const char* text;
  const char* read;     // what the mark says was read; empty: no mark
  const char* degrees;  // the label, from the number read
};

// Each text, pasted into the radian box: the mark says what was read, and
// the value read is what ReadNumber gives, as before. A text that is one
// number with a decimal comma or a typographic minus goes in as the box
// reads it whole.
TEST_F(FormMainMarksTest, ATextReadInPartIsMarkedWithWhatWasRead) {
  const PartlyReadCase cases[] = {
      {"1,5x", "1", "57.29578°"},
      {"\xe2\x88\x92"
       "5x",
       "0", "0.0°"},  // U+2212, not the minus the box reads
      {"1 000", "1", "57.29578°"},
      {"1e3", "1", "57.29578°"},
      {"0,25,", "0", "0.0°"},
      {"1,5", "", "85.94367°"},  // in as "1.5"
      {"\xe2\x88\x92"
       "5",
       "", "-286.4789°"},  // in as "-5"
      {"1.2.3", "1.2", "68.75494°"},
      {"  +2x", "+2", "114.5916°"},
      {"abc", "0", "0.0°"},
      {"-x", "0", "0.0°"},
      {"12345678901234567890123", "", "707355300000000000000000.0°"},
      {"12345678901234567890123x", "12345678901234567890\u2026", "707355300000000000000000.0°"},
      // Read whole: the start of a number being typed, and numbers.
      {"-", "", "0.0°"},
      {".", "", "0.0°"},
      {"1.", "", "57.29578°"},
      {"-.", "", "0.0°"},
      {"  7", "", "401.0705°"},
      {"", "", "0.0°"},
  };
  for (const PartlyReadCase& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    user.Paste(Place::Radians, c.text);
    EXPECT_EQ(view.partly_read[IndexOf(Place::Radians)], c.read);
    EXPECT_EQ(form.partly_read(Place::Radians), c.read);
    EXPECT_EQ(view.label(Place::Degrees), c.degrees);
  }
}

TEST_F(FormMainMarksTest, ThePartlyReadMarkGoesOnceTheWholeTextIsRead) {
  user.Type(Place::Radians, "1.2.");
  EXPECT_EQ(view.partly_read[IndexOf(Place::Radians)], "1.2");
  user.Type(Place::Radians, "3");  // still read up to the second point
  EXPECT_EQ(view.partly_read[IndexOf(Place::Radians)], "1.2");
  user.Type(Place::Radians, "\b\b");
  EXPECT_EQ(view.partly_read[IndexOf(Place::Radians)], "");

  // Each box keeps its own mark, shown or hidden.
  user.Click(Unit::DegMinSec);
  user.Paste(Place::Minutes, "30'");
  EXPECT_EQ(view.partly_read[IndexOf(Place::Minutes)], "30");
  user.Click(Unit::Radian);
  user.Click(Unit::DegMinSec);
  EXPECT_EQ(view.partly_read[IndexOf(Place::Minutes)], "30");
  user.Paste(Place::Minutes, "30");
  EXPECT_EQ(view.partly_read[IndexOf(Place::Minutes)], "");
}

}  // namespace
}  // namespace zimrol

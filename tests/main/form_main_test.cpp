// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/form_main.h"

#include <gtest/gtest.h>

#include <string>

#include "core/angle_state.h"
#include "tests/main/logic_fixture.h"

namespace zimrol {
namespace {

class FormMainTest : public ::testing::Test, public testing::LogicFixture {
 protected:
  // The boxes of the unit's row are shown, the labels exactly over the
  // other boxes.
  void ExpectUnitShown(Unit unit) {
    SCOPED_TRACE(::testing::Message() << "unit " << IndexOf(unit));
    EXPECT_EQ(form.selected_unit(), unit);
    for (std::size_t i = 0; i < kPlaceCount; ++i) {
      EXPECT_EQ(view.box_visible[i], RowOf(unit).test(i)) << "box " << i;
      EXPECT_EQ(view.label_visible[i], !RowOf(unit).test(i)) << "label " << i;
    }
    EXPECT_EQ(view.focus, PlaceOf(unit));
  }
};

TEST_F(FormMainTest, StartsShownWithRadiansSelectedAndZeroEverywhere) {
  ASSERT_GE(view.log.size(), 2u);
  EXPECT_EQ(view.log.front(), "show");  // visible before the focus is given
  EXPECT_EQ(view.log[1], "focus 0");
  ExpectUnitShown(Unit::Radian);
  EXPECT_EQ(view.label(Place::Radians), "");
  EXPECT_EQ(view.label(Place::Degrees), "0.0°");
  EXPECT_EQ(view.label(Place::WholeDegrees), "0°");
  EXPECT_EQ(view.label(Place::Minutes), "0'");
  EXPECT_EQ(view.label(Place::Seconds), "0''");
  EXPECT_EQ(view.label(Place::Grads), "0.0 град");
}

// After each key every shown label holds what the core makes of the box's
// text as it stands then; the figures themselves are the core's to test.
TEST_F(FormMainTest, TypingRecalculatesAtEveryKeystroke) {
  struct Keystroke {
    char32_t key;
    const char* text;  // the radian box's text after it
  };
  const Keystroke keystrokes[] = {{U'1', "1"}, {U'.', "1."}, {U'5', "1.5"}, {kBackspace, "1."}, {kBackspace, "1"}};
  for (const Keystroke& k : keystrokes) {
    SCOPED_TRACE(::testing::Message() << "text \"" << k.text << "\"");
    user.Type(Place::Radians, k.key);
    ASSERT_EQ(view.text(Place::Radians), k.text);
    AngleState core;
    core.set_text(Place::Radians, k.text);
    ASSERT_EQ(core.Change(Place::Radians), Recalc::Done);
    for (const Place place : kPlaces) {
      if (RowOf(Unit::Radian).test(IndexOf(place))) continue;
      EXPECT_EQ(view.label(place), core.label(place)) << "label " << IndexOf(place);
    }
  }
}

TEST_F(FormMainTest, SwitchingUnitsCarriesNothingOver) {
  user.Type(Place::Radians, '1');

  user.Click(Unit::Degree);
  ExpectUnitShown(Unit::Degree);
  EXPECT_EQ(view.text(Place::Degrees), "");
  EXPECT_EQ(view.label(Place::Radians), "0.0 рад");
  EXPECT_EQ(view.label(Place::WholeDegrees), "0°");
  EXPECT_EQ(view.label(Place::Grads), "0.0 град");

  user.Click(Unit::Radian);
  ExpectUnitShown(Unit::Radian);
  EXPECT_EQ(view.text(Place::Radians), "1");
  EXPECT_EQ(view.label(Place::Degrees), "57.29578°");
  EXPECT_EQ(view.label(Place::Grads), "63.66198 град");
  EXPECT_EQ(view.label(Place::Radians), "0.0 рад");  // hidden, keeps its last text
}

TEST_F(FormMainTest, DegMinSecRecalculatesFromItsThreeBoxes) {
  user.Click(Unit::DegMinSec);
  ExpectUnitShown(Unit::DegMinSec);
  user.Type(Place::WholeDegrees, '1');
  user.Type(Place::Minutes, '6');
  user.Type(Place::Seconds, "36");
  EXPECT_EQ(view.label(Place::Degrees), "1.11°");
  EXPECT_EQ(view.label(Place::Radians), "0.01937315");  // no unit word in this mode
  EXPECT_EQ(view.label(Place::Grads), "1.233333 град");

  user.Click(Unit::Grad);
  ExpectUnitShown(Unit::Grad);
  EXPECT_EQ(view.label(Place::WholeDegrees), "0°");  // the breakdown of 0 grads

  // Coming back re-reads all three boxes, whatever Dms held meanwhile.
  user.Click(Unit::DegMinSec);
  EXPECT_EQ(view.label(Place::Degrees), "1.11°");
}

TEST_F(FormMainTest, LeavingDegMinSecShowsTheBreakdownAgain) {
  user.Click(Unit::Degree);
  user.Type(Place::Degrees, "30.5");
  user.Click(Unit::DegMinSec);
  user.Click(Unit::Degree);
  ExpectUnitShown(Unit::Degree);
  EXPECT_EQ(view.label(Place::WholeDegrees), "30°");
  EXPECT_EQ(view.label(Place::Minutes), "30'");
  EXPECT_EQ(view.label(Place::Seconds), "0''");
}

// From each unit an arrow goes to the next or the previous one, round the
// four, and selects it as a click does: its boxes are read and focused.
TEST_F(FormMainTest, ArrowKeysSelectTheNeighbouringUnitRoundTheFour) {
  const struct {
    Unit from;
    ArrowKey key;
    Unit to;
  } cases[] = {
      {Unit::Radian, ArrowKey::Down, Unit::Degree},    {Unit::Radian, ArrowKey::Right, Unit::Degree},
      {Unit::Degree, ArrowKey::Down, Unit::DegMinSec}, {Unit::DegMinSec, ArrowKey::Right, Unit::Grad},
      {Unit::Grad, ArrowKey::Down, Unit::Radian},      {Unit::Grad, ArrowKey::Right, Unit::Radian},
      {Unit::Radian, ArrowKey::Up, Unit::Grad},        {Unit::Radian, ArrowKey::Left, Unit::Grad},
      {Unit::Grad, ArrowKey::Up, Unit::DegMinSec},     {Unit::DegMinSec, ArrowKey::Left, Unit::Degree},
      {Unit::Degree, ArrowKey::Up, Unit::Radian},
  };
  user.Click(Unit::Grad);
  user.Type(Place::Grads, "100");
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "unit " << IndexOf(c.from) << ", arrow " << static_cast<int>(c.key));
    user.Click(c.from);
    form.ArrowKeyOnUnit(c.from, c.key);
    ExpectUnitShown(c.to);
    EXPECT_EQ(view.checked, c.to);
  }
  // Arrived at by an arrow, the grads box is read as a click reads it.
  user.Click(Unit::Radian);
  form.ArrowKeyOnUnit(Unit::Radian, ArrowKey::Up);
  EXPECT_EQ(view.label(Place::Degrees), "90.0°");
}

TEST_F(FormMainTest, SelectingTheSelectedUnitAgainRereadsItsBox) {
  user.Click(Unit::Grad);
  user.Type(Place::Grads, "100");
  view.focus = Place::Radians;  // the focus went elsewhere
  user.Click(Unit::Grad);
  ExpectUnitShown(Unit::Grad);
  EXPECT_EQ(view.label(Place::Degrees), "90.0°");
}

TEST_F(FormMainTest, FilterDropsLettersAndTurnsACommaIntoAPoint) {
  user.Type(Place::Radians, "1ea+ /:\r");
  user.Type(Place::Radians, U'ж');  // a Cyrillic letter
  EXPECT_EQ(view.text(Place::Radians), "1");
  EXPECT_EQ(user.edits[IndexOf(Place::Radians)], 1);
  user.Type(Place::Radians, ",5");
  EXPECT_EQ(view.text(Place::Radians), "1.5");
  user.Type(Place::Radians, ".7");  // a second point is not refused
  EXPECT_EQ(view.text(Place::Radians), "1.5.7");
  EXPECT_EQ(view.label(Place::Degrees), "85.94367°");  // read up to it
}

TEST_F(FormMainTest, MinusPutsOneSignInFrontOfTheText) {
  user.Type(Place::Radians, '-');
  EXPECT_EQ(view.text(Place::Radians), "-");
  EXPECT_EQ(view.caret_at_end, std::vector<Place>{Place::Radians});
  EXPECT_EQ(view.label(Place::Degrees), "0.0°");

  user.Type(Place::Radians, "12");
  user.Type(Place::Radians, '-');  // already signed: nothing at all
  EXPECT_EQ(view.text(Place::Radians), "-12");
  EXPECT_EQ(view.signs_put[IndexOf(Place::Radians)], 1);
  EXPECT_EQ(view.caret_at_end.size(), 1u);
  EXPECT_EQ(view.label(Place::Degrees), "-687.5494°");

  user.Click(Unit::Grad);
  user.Type(Place::Grads, "50");
  user.Type(Place::Grads, '-');
  EXPECT_EQ(view.text(Place::Grads), "-50");
  EXPECT_EQ(view.label(Place::Degrees), "-45.0°");
}

// Over the whole text, selected, the minus starts a new number, as any
// other character replaces a selection; over a part or none it signs the
// whole value.
TEST_F(FormMainTest, MinusOverAWholeSelectionStartsANewNegativeNumber) {
  user.Type(Place::Radians, "12");
  user.SelectAll(Place::Radians);
  user.Type(Place::Radians, "-7");
  EXPECT_EQ(view.text(Place::Radians), "-7");
  EXPECT_EQ(view.label(Place::Degrees), "-401.0705°");
  EXPECT_EQ(view.signs_put[IndexOf(Place::Radians)], 0);

  user.SelectAll(Place::Radians);  // already negative: a new number all the same
  user.Type(Place::Radians, '-');
  EXPECT_EQ(view.text(Place::Radians), "-");
  user.SelectAll(Place::Radians);  // the lone sign stays, unedited
  const int edits = user.edits[IndexOf(Place::Radians)];
  user.Type(Place::Radians, '-');
  EXPECT_EQ(view.text(Place::Radians), "-");
  EXPECT_EQ(user.edits[IndexOf(Place::Radians)], edits);
  EXPECT_EQ(view.caret_at_end.back(), Place::Radians);

  // In the degrees-minutes-seconds row: the degrees box starts anew; from
  // the minutes, the sign still goes in front of the degrees.
  user.Click(Unit::DegMinSec);
  user.Type(Place::WholeDegrees, "12");
  user.Type(Place::Minutes, "30");
  user.SelectAll(Place::Minutes);
  user.Type(Place::Minutes, '-');
  EXPECT_EQ(view.text(Place::WholeDegrees), "-12");
  EXPECT_EQ(view.text(Place::Minutes), "30");
  user.SelectAll(Place::WholeDegrees);
  user.Type(Place::WholeDegrees, '-');
  EXPECT_EQ(view.text(Place::WholeDegrees), "-");
  EXPECT_EQ(view.label(Place::Degrees), "-0.5°");
}

TEST_F(FormMainTest, MinusInMinutesOrSecondsSignsTheDegreesBox) {
  user.Click(Unit::DegMinSec);
  user.Type(Place::WholeDegrees, "12");
  user.Type(Place::Minutes, "30");
  view.focus = Place::Minutes;  // the user moved on to the minutes

  user.Type(Place::Minutes, '-');
  EXPECT_EQ(view.text(Place::WholeDegrees), "-12");
  EXPECT_EQ(view.text(Place::Minutes), "30");
  EXPECT_EQ(view.focus, Place::Minutes);
  EXPECT_TRUE(view.caret_at_end.empty());
  EXPECT_EQ(view.label(Place::Degrees), "-12.5°");

  user.Type(Place::Seconds, '-');  // already negative
  EXPECT_EQ(view.signs_put[IndexOf(Place::WholeDegrees)], 1);
  EXPECT_EQ(view.text(Place::WholeDegrees), "-12");
}

TEST_F(FormMainTest, MinusInSecondsWithEmptyDegreesMakesTheAngleNegative) {
  user.Click(Unit::DegMinSec);
  user.Type(Place::Minutes, "30");
  user.Type(Place::Seconds, '-');
  EXPECT_EQ(view.text(Place::WholeDegrees), "-");
  EXPECT_EQ(view.label(Place::Degrees), "-0.5°");
  // Backspace removes the sign again.
  user.Type(Place::WholeDegrees, '\b');
  EXPECT_EQ(view.label(Place::Degrees), "0.5°");
}

TEST_F(FormMainTest, PastedTextIsReadAsItStands) {
  user.Paste(Place::Radians, "1e5x");
  EXPECT_EQ(view.text(Place::Radians), "1e5x");
  EXPECT_EQ(view.label(Place::Degrees), "57.29578°");
  user.Click(Unit::DegMinSec);
  user.Paste(Place::Minutes, "-30");  // a sign where typing cannot put one
  user.Type(Place::WholeDegrees, "10");
  EXPECT_EQ(view.label(Place::Degrees), "10.5°");
}

TEST_F(FormMainTest, ANumberBeyondTheFloatRangeIsMarkedAndSurvived) {
  user.Type(Place::Radians, "5");
  const std::string shown = view.label(Place::Degrees);
  user.Type(Place::Radians, std::string(39, '0'));  // 5e39: the keystroke that overflows
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Radians)]);
  EXPECT_EQ(view.label(Place::Degrees), "286478900000000000000000000000000000000.0°");  // 5e36, the last one held

  // Switching away and back keeps the mark, and the row is shown as usual.
  user.Click(Unit::Degree);
  user.Click(Unit::Radian);
  ExpectUnitShown(Unit::Radian);
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Radians)]);

  user.Paste(Place::Radians, "1");
  EXPECT_FALSE(view.out_of_range[IndexOf(Place::Radians)]);
  EXPECT_EQ(view.label(Place::Degrees), "57.29578°");

  user.Paste(Place::Radians, std::string(400, '9'));  // beyond the double range too
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Radians)]);
  user.Paste(Place::Radians, "6" + std::string(36, '0'));  // held, but its degrees are not
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Radians)]);
  EXPECT_EQ(view.label(Place::Degrees), "57.29578°");
}

// A box of the degrees-minutes-seconds row is marked while its own number
// cannot be held or the row's recalculation from it fails; the row
// converting clears every mark but those of numbers that cannot be held.
TEST_F(FormMainTest, MarksOfARowFollowItsRecalculation) {
  const std::string held = "34" + std::string(37, '0');  // 3.4e38: held, its grads are not
  user.Click(Unit::DegMinSec);
  user.Paste(Place::WholeDegrees, held);
  EXPECT_TRUE(form.out_of_range(Place::WholeDegrees));
  user.Paste(Place::Minutes, "1" + std::string(38, '0'));  // the sum overflows
  EXPECT_TRUE(form.out_of_range(Place::Minutes));
  user.Paste(Place::Seconds, "1" + std::string(39, '0'));  // beyond the float range itself
  EXPECT_TRUE(form.out_of_range(Place::Seconds));

  user.Paste(Place::WholeDegrees, "3");  // the row converts, from the seconds held before
  EXPECT_EQ(view.label(Place::Degrees), "1666667000000000000000000000000000000.0°");
  EXPECT_FALSE(form.out_of_range(Place::WholeDegrees));
  EXPECT_FALSE(form.out_of_range(Place::Minutes));
  EXPECT_FALSE(view.out_of_range[IndexOf(Place::Minutes)]);
  EXPECT_TRUE(form.out_of_range(Place::Seconds));  // its own number still cannot be held
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Seconds)]);

  user.Paste(Place::Seconds, "30");
  EXPECT_FALSE(view.out_of_range[IndexOf(Place::Seconds)]);
}

TEST_F(FormMainTest, MinusThatOverflowsStillMovesTheCaret) {
  user.Paste(Place::Radians, "1" + std::string(39, '0'));
  user.Type(Place::Radians, '-');
  EXPECT_EQ(view.text(Place::Radians), "-1" + std::string(39, '0'));
  EXPECT_TRUE(view.out_of_range[IndexOf(Place::Radians)]);
  EXPECT_EQ(view.caret_at_end, std::vector<Place>{Place::Radians});
}

}  // namespace
}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/main/logic_fixture.h"
#include "ui/main/logic/form_main.h"

namespace zimrol {
namespace {

// Copies a unit the way a user does: a right press on its option button or
// label, then "Копировать" in the menu.
class CopyTest : public ::testing::Test, public testing::LogicFixture {
 protected:
  explicit CopyTest(std::string_view separator = ".") : LogicFixture(separator) {}

  void Enter(Unit unit, std::string_view text) {
    user.Click(unit);
    user.Paste(PlaceOf(unit), text);
  }
};

TEST_F(CopyTest, CopiesEachUnitFromTheStoredAngle) {
  EXPECT_EQ(Copy(Unit::Radian), "0.0 рад");
  Enter(Unit::Degree, "90");
  EXPECT_EQ(Copy(Unit::Degree), "90.0°");
  EXPECT_EQ(Copy(Unit::Radian), "1.570796 рад");
  Enter(Unit::Grad, "100");
  EXPECT_EQ(Copy(Unit::Grad), "100.0 град");
  // The unit being typed renders its stored float, not the text typed.
  Enter(Unit::Degree, "12.3456789123");
  EXPECT_EQ(Copy(Unit::Degree), "12.34568°");
}

TEST_F(CopyTest, CopiesDegreesMinutesSecondsWithTheSignOfTheAngle) {
  const struct {
    const char* degrees;
    const char* copy;
  } cases[] = {
      {"12.5", "12° 30' 0''"},   {"-12.5", "-12° 30' 0''"},
      {"-0.5", "-0° 30' 0''"},  // the sign from Degrees, though Dms(0) is zero
      {"-0.9999", "-1° 0' 0''"}, {"359.9999", "360° 0' 0''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    Enter(Unit::Degree, c.degrees);
    EXPECT_EQ(Copy(Unit::DegMinSec), c.copy);
  }
}

TEST_F(CopyTest, CopiesTypedDegreesMinutesSecondsAsTyped) {
  user.Click(Unit::DegMinSec);
  user.Paste(Place::WholeDegrees, "10");
  user.Paste(Place::Minutes, "75");
  user.Paste(Place::Seconds, "3");
  EXPECT_EQ(Copy(Unit::DegMinSec), "10° 75' 3''");
  // The radian label shows no unit word here; its copy always has one.
  EXPECT_EQ(view.label(Place::Radians), "0.1963641");
  EXPECT_EQ(Copy(Unit::Radian), "0.1963641 рад");

  user.Paste(Place::Seconds, "52.5");  // whole-number patterns round the typed fraction
  EXPECT_EQ(Copy(Unit::DegMinSec), "10° 75' 53''");
}

// The copy is the angle held: a fraction typed in the degrees or the
// minutes goes into the parts below, as the breakdown of decimal degrees
// puts it there, and only the seconds are rounded. Whole parts stay as
// typed, and so does a copy whose degrees and minutes are whole.
TEST_F(CopyTest, CopiesAFractionTypedInTheDegreesOrMinutesInThePartsBelow) {
  const struct {
    const char* degrees;
    const char* minutes;
    const char* seconds;
    const char* copy;
  } cases[] = {
      {"123", "45.5", "", "123° 45' 30''"},
      {"0.5", "0", "0", "0° 30' 0''"},
      {"12.345678", "", "", "12° 20' 44''"},  // the breakdown of the same degrees
      {"10.25", "75", "3", "10° 90' 3''"},    // the typed minutes and seconds stay beyond 59
      {"0", "59.5", "45", "0° 59' 75''"},
      {"1", "59.5", "30", "2° 0' 0''"},  // 30'' and 30'' carry into the minutes, and on
      {"0.99999", "", "", "1° 0' 0''"},  // 59.964'' rounds to 60 and carries
      {"0", "0.0125", "", "0° 0' 1''"},  // 0.75'' rounds up
      {"0", "0.0075", "", "0° 0' 0''"},  // 0.45'' down
      {"-0.5", "", "", "-0° 30' 0''"},   // the sign the angle's, in front of a zero
      {"-", "0.5", "", "-0° 0' 30''"},
      {"0", "90", "75", "0° 90' 75''"},  // whole parts as typed
      {"10", "75", "52.5", "10° 75' 53''"},
      {"-10", "30", "", "-10° 30' 0''"},
  };
  user.Click(Unit::DegMinSec);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.degrees) + " / " + c.minutes + " / " + c.seconds);
    for (const auto& [place, typed] : {std::pair{Place::WholeDegrees, c.degrees}, std::pair{Place::Minutes, c.minutes},
                                       std::pair{Place::Seconds, c.seconds}}) {
      user.SelectAll(place);
      user.Type(place, kBackspace);
      user.Type(place, typed);
    }
    EXPECT_EQ(Copy(Unit::DegMinSec), c.copy);
  }
}

TEST_F(CopyTest, NegativeZeroCopiesWithoutSign) {
  user.Click(Unit::DegMinSec);
  user.Paste(Place::WholeDegrees, "-");
  user.Paste(Place::Minutes, "0");
  user.Paste(Place::Seconds, "0");
  ASSERT_TRUE(std::signbit(form.state().angle().degrees));
  EXPECT_EQ(Copy(Unit::DegMinSec), "0° 0' 0''");
  EXPECT_EQ(Copy(Unit::Degree), "0.0°");
}

TEST_F(CopyTest, OnlyARightPressOpensTheMenu) {
  Copy(Unit::Grad);
  ASSERT_EQ(form.menu_unit(), Unit::Grad);
  const int writes = clipboard.writes;
  form.PressOnUnit(Unit::Degree, MouseButton::Other);  // the left, the middle or any other
  EXPECT_EQ(view.popups, 1);
  EXPECT_EQ(form.menu_unit(), Unit::Grad);
  EXPECT_EQ(clipboard.writes, writes);
  // A right press selects nothing: the radian row is still the one shown.
  EXPECT_EQ(view.focus, Place::Radians);
}

TEST_F(CopyTest, DismissingTheMenuCopiesNothing) {
  view.on_popup = nullptr;
  form.PressOnUnit(Unit::Degree, MouseButton::Right);
  EXPECT_EQ(view.popups, 1);
  EXPECT_EQ(form.menu_unit(), Unit::Degree);
  EXPECT_EQ(clipboard.writes, 0);
  EXPECT_EQ(clipboard.text, "something copied before");
}

TEST_F(CopyTest, TheMenuKeyOpensTheMenuAtItsOptionButton) {
  Enter(Unit::Degree, "90");
  form.MenuKeyOnUnit(Unit::Grad);
  EXPECT_EQ(view.popups, 1);
  EXPECT_EQ(view.last_opening, MenuOpening::AtOptionButton);
  EXPECT_EQ(form.menu_unit(), Unit::Grad);
  EXPECT_EQ(clipboard.text, "100.0 град");
  EXPECT_EQ(Copy(Unit::Degree), "90.0°");
  EXPECT_EQ(view.last_opening, MenuOpening::AtPointer);
}

// After a recalculation stopped at an overflow, a label shown again by the
// unit selection must not keep a text of values since replaced: each label
// shows what its unit copies.
TEST_F(CopyTest, LabelsShownAfterAnOverflowRenderWhatTheirUnitsCopy) {
  // 2e37 rad is held, its degrees are not: the radians' Change stops
  // before it writes a single label.
  const std::string held_radians = "2" + std::string(37, '0');
  const struct {
    const char* name;
    std::function<void()> enter;
  } cases[] = {
      {"a label written before the overflow, its value replaced since",
       [&] {
         user.Type(Place::Radians, held_radians);  // degrees shown up to 2e36 rad
         Enter(Unit::Degree, "");
       }},
      {"parts typed, not a breakdown",
       [&] {
         Enter(Unit::Radian, held_radians);
         Enter(Unit::DegMinSec, "10");
         user.Paste(Place::Minutes, "75");
         user.Paste(Place::Seconds, "3");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(Unit::Radian, "");
    c.enter();
    user.Click(Unit::Radian);
    ASSERT_TRUE(form.out_of_range(Place::Radians));

    EXPECT_EQ(view.label(Place::Degrees), Copy(Unit::Degree));
    EXPECT_EQ(view.label(Place::Grads), Copy(Unit::Grad));
    EXPECT_EQ(view.label(Place::WholeDegrees) + " " + view.label(Place::Minutes) + " " + view.label(Place::Seconds),
              Copy(Unit::DegMinSec));
  }
}

// A copy is confirmed with the text copied, and of a figure not computed
// from the boxes' current texts, with "устарело" too, as its label's name
// says: the clipboard has the text alone.
TEST_F(CopyTest, AStaleCopyIsConfirmedAsStale) {
  const std::string beyond = "1" + std::string(39, '0');
  const struct {
    const char* name;
    std::function<void()> enter;
    Unit unit;
    const char* copied;
    const char* confirmed;
  } cases[] = {
      {"a label the overflow left", [&] { Enter(Unit::Radian, beyond); }, Unit::Degree, "57.29578°",
       "Скопировано: 57.29578°, устарело"},
      {"the row of labels the overflow left", [&] { Enter(Unit::Radian, beyond); }, Unit::DegMinSec, "57° 17' 45''",
       "Скопировано: 57° 17' 45'', устарело"},
      {"the unit typed, its number beyond the range", [&] { Enter(Unit::Radian, beyond); }, Unit::Radian, "1.0 рад",
       "Скопировано: 1.0 рад, устарело"},
      {"the unit typed, its number held", [&] { Enter(Unit::Radian, "55" + std::string(35, '0')); }, Unit::Radian,
       "5500000000000000000000000000000000000.0 рад", "Скопировано: 5500000000000000000000000000000000000.0 рад"},
      {"a label written before the overflow", [&] { Enter(Unit::Radian, "55" + std::string(35, '0')); }, Unit::Degree,
       "315126800000000000000000000000000000000.0°", "Скопировано: 315126800000000000000000000000000000000.0°"},
      {"the label the overflow stopped at", [&] { Enter(Unit::Radian, "55" + std::string(35, '0')); }, Unit::Grad,
       "63.66198 град", "Скопировано: 63.66198 град, устарело"},
      {"the typed row, a box of it beyond the range",
       [&] {
         Enter(Unit::DegMinSec, "10");
         user.Paste(Place::Minutes, beyond);
         user.Paste(Place::Seconds, "3");
       },
       Unit::DegMinSec, "10° 0' 3''", "Скопировано: 10° 0' 3'', устарело"},
      {"back in range", [&] { Enter(Unit::Radian, "2"); }, Unit::Degree, "114.5916°", "Скопировано: 114.5916°"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(Unit::Radian, "1");
    c.enter();
    EXPECT_EQ(Copy(c.unit), c.copied);
    EXPECT_EQ(view.announcements.back(), c.confirmed);
  }
}

TEST_F(CopyTest, TheAboutItemOpensTheAboutWindow) {
  view.on_popup = [this] { form.OpenAbout(); };
  form.PressOnUnit(Unit::Radian, MouseButton::Right);
  EXPECT_EQ(view.abouts, 1);
  EXPECT_EQ(clipboard.writes, 0);
}

// A double click on the About item: Qt hands the second click to the menu,
// hidden by then, while the first click's About window is open.
TEST_F(CopyTest, TheAboutItemChosenAgainWhileAboutIsOpenOpensNoSecond) {
  view.on_popup = [this] { form.OpenAbout(); };
  view.on_about = [this] {
    if (view.abouts == 1) form.OpenAbout();
  };
  form.PressOnUnit(Unit::Radian, MouseButton::Right);
  EXPECT_EQ(view.abouts, 1);
  // Once closed, it opens again.
  form.PressOnUnit(Unit::Grad, MouseButton::Right);
  EXPECT_EQ(view.abouts, 2);
}

class CommaLocaleCopyTest : public CopyTest {
 protected:
  CommaLocaleCopyTest() : CopyTest(",") {}
};

TEST_F(CommaLocaleCopyTest, CopiesAPointUnderADecimalCommaLocale) {
  Enter(Unit::Radian, "1");
  EXPECT_EQ(Copy(Unit::Degree), "57.29578°");
  EXPECT_EQ(Copy(Unit::Radian), "1.0 рад");
  EXPECT_EQ(Copy(Unit::Grad), "63.66198 град");
}

}  // namespace
}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions as a screen reader is given them: the other units'
// values as shown, on request and on Enter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/angle_state.h"
#include "tests/main/logic_fixture.h"
#include "ui/main/logic/conversions_text.h"
#include "ui/main/logic/form_main.h"

namespace zimrol {
namespace {

using testing::FakeView;

class ConversionsTest : public ::testing::Test, public testing::LogicFixture {};

// In the option buttons' order, the input unit left out; the radians
// beside degrees-minutes-seconds as shown, without their word.
TEST_F(ConversionsTest, AreTheOtherUnitsAsShownInTheButtonsOrder) {
  const struct {
    Unit unit;
    const char* texts[3];  // into the unit's boxes, in Tab order
    const char* conversions;
  } cases[] = {
      {Unit::Radian, {"1"}, "57.29578°, 57° 17' 45'', 63.66198 град"},
      {Unit::Degree, {"-12.5"}, "-0.2181662 рад, -12° 30' 0'', -13.88889 град"},
      {Unit::DegMinSec, {"-10", "30", "0"}, "-0.1832596, -10.5°, -11.66667 град"},
      {Unit::Grad, {"100"}, "1.570796 рад, 90.0°, 90° 0' 0''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "unit " << IndexOf(c.unit));
    user.Click(c.unit);
    const Place places[] = {PlaceOf(c.unit), Place::Minutes, Place::Seconds};
    for (int i = 0; i < 3 && c.texts[i] != nullptr; ++i) user.Paste(places[i], c.texts[i]);
    EXPECT_EQ(form.Conversions(), c.conversions);
  }
}

// A number beyond the float range stops the recalculation: the labels keep
// what they showed, and so do the conversions, which say of each value that
// the stop left stale that it is, once, the degrees-minutes-seconds row as
// one value; Enter says the same. The box's description changes then,
// though no label is written, and the view is told.
TEST_F(ConversionsTest, SayWhichValuesAnOverflowLeftStale) {
  const struct {
    const char* name;
    std::string radians;  // pasted over "1"
    const char* conversions;
  } cases[] = {
      {"the radians beyond the range: every value stale", "1" + std::string(39, '0'),
       "57.29578°, устарело, 57° 17' 45'', устарело, 63.66198 град, устарело"},
      {"the grads beyond the range alone", "55" + std::string(35, '0'),
       "315126800000000000000000000000000000000.0°, 315126800000000000000000000000000000000° 0' 0'', 63.66198 град, "
       "устарело"},
      {"back in range", "2", "114.5916°, 114° 35' 30'', 127.324 град"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    user.Paste(Place::Radians, "1");
    const int changes = view.conversions_changed;
    user.Paste(Place::Radians, c.radians);
    EXPECT_EQ(form.Conversions(), c.conversions);
    EXPECT_GT(view.conversions_changed, changes);
    user.Type(Place::Radians, '\r');
    EXPECT_EQ(view.announcements.back(), c.conversions);
  }
}

// Enter in any box of the shown row says the conversions and is dropped,
// as before: no edit, no other call.
TEST_F(ConversionsTest, EnterSaysThemAndChangesNothing) {
  user.Click(Unit::DegMinSec);
  user.Type(Place::WholeDegrees, "1");
  for (const Place place : {Place::WholeDegrees, Place::Minutes, Place::Seconds}) {
    SCOPED_TRACE(::testing::Message() << "place " << IndexOf(place));
    const FakeView before = view;
    const std::array<int, kPlaceCount> edits = user.edits;
    user.Type(place, '\r');
    EXPECT_EQ(view.announcements.size(), before.announcements.size() + 1);
    EXPECT_EQ(view.announcements.back(), "0.01745329, 1.0°, 1.111111 град");
    EXPECT_EQ(user.edits, edits);
    EXPECT_EQ(view.texts, before.texts);
    EXPECT_EQ(view.labels, before.labels);
    EXPECT_EQ(view.conversions_changed, before.conversions_changed);
    EXPECT_EQ(view.log, before.log);
  }
}

// Every recalculation that writes a label tells the view once; a dropped
// key tells it nothing.
TEST_F(ConversionsTest, TheViewHearsOfEveryChangeOnce) {
  int changes = view.conversions_changed;
  user.Type(Place::Radians, '1');
  EXPECT_EQ(view.conversions_changed, ++changes);
  user.Type(Place::Radians, 'x');
  EXPECT_EQ(view.conversions_changed, changes);
  user.Click(Unit::DegMinSec);  // three recalculations and the labels shown again
  EXPECT_EQ(view.conversions_changed, changes + 4);
}

}  // namespace
}  // namespace zimrol

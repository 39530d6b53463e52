// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The copy shortcuts, and what assistive technology is told of a copy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/main/logic_fixture.h"
#include "ui/main/logic/form_main.h"

namespace zimrol {
namespace {

class CopyShortcutTest : public ::testing::Test, public testing::LogicFixture {};

// From every selected unit each shortcut copies what that unit's
// "Копировать" copies, the unit being typed included, and says so.
TEST_F(CopyShortcutTest, EachUnitCopiesAsItsMenuDoesFromEverySelectedUnit) {
  const struct {
    Unit selected;
    const char* typed;  // into the unit's first box
    const char* copies[kUnitCount];
  } cases[] = {
      {Unit::Radian, "1", {"1.0 рад", "57.29578°", "57° 17' 45''", "63.66198 град"}},
      {Unit::Degree, "-12.5", {"-0.2181662 рад", "-12.5°", "-12° 30' 0''", "-13.88889 град"}},
      {Unit::DegMinSec, "10", {"0.1745329 рад", "10.0°", "10° 0' 0''", "11.11111 град"}},
      {Unit::Grad, "100", {"1.570796 рад", "90.0°", "90° 0' 0''", "100.0 град"}},
  };
  for (const auto& c : cases) {
    user.Click(c.selected);
    user.Paste(PlaceOf(c.selected), c.typed);
    for (const Unit unit : kUnits) {
      SCOPED_TRACE(::testing::Message() << "selected " << IndexOf(c.selected) << ", copied " << IndexOf(unit));
      const Unit menu_unit = kUnits[(IndexOf(unit) + 1) % kUnitCount];
      form.PressOnUnit(menu_unit, MouseButton::Right);
      const int popups = view.popups;
      view.announcements.clear();
      form.CopyByShortcut(unit);
      const std::string copied = clipboard.text;
      EXPECT_EQ(copied, c.copies[IndexOf(unit)]);
      EXPECT_EQ(view.announcements, std::vector<std::string>{"Скопировано: " + copied});
      EXPECT_EQ(view.popups, popups);
      EXPECT_EQ(form.menu_unit(), menu_unit);
      EXPECT_EQ(form.selected_unit(), c.selected);
      EXPECT_EQ(view.focus, PlaceOf(c.selected));
      EXPECT_EQ(Copy(unit), copied);
    }
  }
}

TEST_F(CopyShortcutTest, AMenuCopyIsConfirmedWithTheTextCopied) {
  user.Type(Place::Radians, "1");
  form.PressOnUnit(Unit::Degree, MouseButton::Right);
  EXPECT_EQ(view.announcements, std::vector<std::string>{"Скопировано: 57.29578°"});
  view.on_popup = nullptr;  // dismissed: nothing copied, nothing said
  form.PressOnUnit(Unit::Grad, MouseButton::Right);
  EXPECT_EQ(view.announcements.size(), 1u);
}

}  // namespace
}  // namespace zimrol

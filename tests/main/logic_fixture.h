// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "tests/main/fake_view.h"
#include "tests/support/recording_clipboard.h"
#include "ui/main/logic/form_main.h"

namespace zimrol::testing {

// The main window's logic as the program starts it, over a fake view and
// clipboard, with a user to drive it. The menu a right press opens chooses
// "Копировать" unless a test gives the view another choice. A GoogleTest
// fixture derives from this beside ::testing::Test.
class LogicFixture {
 public:
  explicit LogicFixture(std::string_view decimal_separator = ".") : form(view, clipboard, decimal_separator) {
    view.on_popup = [this] { form.CopyMenuValue(); };
    form.Load();
  }
  LogicFixture(const LogicFixture&) = delete;
  LogicFixture& operator=(const LogicFixture&) = delete;

  // A unit's copy, from its menu.
  std::string Copy(Unit unit) {
    form.PressOnUnit(unit, MouseButton::Right);
    return clipboard.text;
  }

  FakeView view;
  RecordingClipboard clipboard;
  FormMain form;
  FakeUser user{form, view};
};

}  // namespace zimrol::testing

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

namespace zimrol {
namespace {

TEST(PreferX11, OnlyInAWaylandSessionWithXWaylandAndNoChoiceMade) {
  const struct {
    SessionEnvironment environment;
    bool x11;
  } cases[] = {
      {{"", ":0", "wayland-0", "wayland"}, true},
      {{"", ":0", "wayland-0", ""}, true},  // a compositor started by hand
      {{"", ":0", "", "wayland"}, true},
      {{"wayland", ":0", "wayland-0", "wayland"}, false},  // the user's choice holds
      {{"xcb", ":0", "wayland-0", "wayland"}, false},
      {{"", "", "wayland-0", "wayland"}, false},  // no XWayland
      {{"", ":0", "", "x11"}, false},             // X11 already
      {{"", "", "", ""}, false},
  };
  for (const auto& c : cases) {
    const SessionEnvironment& e = c.environment;
    EXPECT_EQ(PreferX11(e), c.x11) << "QT_QPA_PLATFORM=" << e.qt_platform << " DISPLAY=" << e.display
                                   << " WAYLAND_DISPLAY=" << e.wayland_display
                                   << " XDG_SESSION_TYPE=" << e.session_type;
  }
}

// As Qt reads its command line: "--" counts as "-", the last option wins,
// and the value of another option is no option.
TEST(PlatformArgument, IsTheValueOfTheLastPlatformOption) {
  const struct {
    std::vector<const char*> arguments;  // after the program's name
    std::string platform;
  } cases[] = {
      {{}, ""},
      {{"-platform", "offscreen"}, "offscreen"},
      {{"--platform", "offscreen"}, "offscreen"},
      {{"-platform", "xcb", "-platform", "wayland;xcb"}, "wayland;xcb"},
      {{"-platform"}, ""},                                 // no value after it
      {{"-platformtheme", "-platform", "offscreen"}, ""},  // the theme is "-platform"
      {{"-qwindowtitle", "-platform", "-platform", "minimal"}, "minimal"},
      {{"-platform=offscreen"}, ""},                  // Qt takes no "="
      {{"offscreen", "-Platform", "offscreen"}, ""},  // nor another case
      {{"-reverse", "-platform", "minimal:enable_fonts"}, "minimal:enable_fonts"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"Zimrol"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string written;
    for (const char* argument : argv) written += std::string(argument) + " ";
    EXPECT_EQ(PlatformArgument(static_cast<int>(argv.size()), argv.data()), c.platform) << written;
  }
}

// The command line's choice overrides QT_QPA_PLATFORM, which stands where
// the command line makes none.
TEST(CurrentSessionEnvironment, TakesThePlatformOptionOverQtQpaPlatform) {
  ASSERT_EQ(::setenv("QT_QPA_PLATFORM", "xcb", 1), 0);
  const char* chosen[] = {"Zimrol", "-platform", "offscreen"};
  EXPECT_EQ(CurrentSessionEnvironment(3, chosen).qt_platform, "offscreen");
  const char* none[] = {"Zimrol"};
  EXPECT_EQ(CurrentSessionEnvironment(1, none).qt_platform, "xcb");
  ::unsetenv("QT_QPA_PLATFORM");
  EXPECT_EQ(CurrentSessionEnvironment(1, none).qt_platform, "");
}

}  // namespace
}  // namespace zimrol

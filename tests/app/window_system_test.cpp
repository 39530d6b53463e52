// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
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
      {{"", "", "wayland-0", "wayland", "", ":0"}, true},  // XWayland named by -display alone
      {{"", "", "", "wayland", "", ":0"}, true},
      {{"wayland", ":0", "wayland-0", "wayland"}, false},  // the user's choice holds
      {{"xcb", ":0", "wayland-0", "wayland"}, false},
      {{"wayland", "", "wayland-0", "wayland", "", ":0"}, false},
      {{"", "", "wayland-0", "wayland"}, false},  // no XWayland
      {{"", ":0", "", "x11"}, false},             // X11 already
      {{"", "", "", "", "", ":0"}, false},
      {{"", "", "", ""}, false},
  };
  for (const auto& c : cases) {
    const SessionEnvironment& e = c.environment;
    EXPECT_EQ(PreferX11(e), c.x11) << "QT_QPA_PLATFORM=" << e.qt_platform << " DISPLAY=" << e.display
                                   << " WAYLAND_DISPLAY=" << e.wayland_display << " XDG_SESSION_TYPE=" << e.session_type
                                   << " -display " << e.display_option;
  }
}

std::string Written(const std::vector<const char*>& argv) {
  std::string written;
  for (const char* argument : argv) written += std::string(argument) + " ";
  return written;
}

// Each case as Qt 6 read it when asked to start on the display it names,
// the others left dead: Qt first takes the options that choose and set up
// the platform, each with the argument after it, and its X11 platform then
// takes its own from what is left.
TEST(ReadQtOptions, TakesEachValueAsQtDoes) {
  const struct {
    std::vector<const char*> arguments;  // after the program's name
    const char* before;                  // the platforms Qt tries where no -platform names one
    std::string platform;
    std::string display;
    // clang-format off
  } cases[] = {
      {{}, "xcb", "", ""},
      {{"-platform", "offscreen"}, "xcb", "offscreen", ""},
      {{"--platform", "offscreen"}, "xcb", "offscreen", ""},
      {{"-platform", "xcb", "-platform", "wayland;xcb"}, "xcb", "wayland;xcb", ""},
      {{"-platform"}, "xcb", "", ""},                                 // no value after it
      {{"-platformtheme", "-platform", "offscreen"}, "xcb", "", ""},  // the theme is "-platform"
      {{"-qwindowtitle", "-platform", "-platform", "minimal"}, "xcb", "minimal", ""},
      {{"-platform=offscreen"}, "xcb", "", ""},                  // Qt takes no "="
      {{"offscreen", "-Platform", "offscreen"}, "xcb", "", ""},  // nor another case
      {{"-reverse", "-platform", "minimal:enable_fonts"}, "xcb", "minimal:enable_fonts", ""},
      {{"-platform", "-display", ":1"}, "xcb", "-display", ""},
      // The X11 names of the window options take a value while the X11
      // platform is the one named so far, as Qt tests it: case and all.
      {{"-title", "-platform", "offscreen"}, "xcb", "", ""},
      {{"-title", "-platform", "offscreen"}, "minimal", "offscreen", ""},
      {{"-platform", "offscreen", "-title", "-platform", "xcb"}, "xcb", "xcb", ""},
      {{"-platform", "xcb", "-title", "-platform", "offscreen"}, "xcb", "xcb", ""},
      {{"-style", "-platform", "offscreen"}, "xcb", "offscreen", ""},  // read once the platform is up
      {{"-platform", "-style", "offscreen"}, "xcb", "-style", ""},

      {{"-display", ":1"}, "xcb", "", ":1"},
      {{"--display", ":1"}, "xcb", "", ":1"},
      {{"-display", ":2", "-display", ":1"}, "xcb", "", ":1"},
      {{"-display", ":1", "-display"}, "xcb", "", ":1"},  // the last one has no value
      {{"-display"}, "xcb", "", ""},
      {{"-display", ""}, "xcb", "", ""},  // DISPLAY's then
      {{"-display=:1"}, "xcb", "", ""},
      {{"---display", ":1"}, "xcb", "", ""},
      {{"-Display", ":1"}, "xcb", "", ""},
      {{"-platform", "xcb:display=:1"}, "xcb", "xcb:display=:1", ""},  // the X11 platform takes no such option
      {{"-display", "-platform", "xcb"}, "xcb", "xcb", ""},  // the platform's round goes first
      {{"-qwindowtitle", "-display", ":1"}, "xcb", "", ""},
      {{"-title", "-display", ":1"}, "xcb", "", ""},
      {{"--title", "-display", ":1"}, "xcb", "", ""},
      {{"-title", "-display", ":1"}, "wayland;xcb", "", ":1"},  // a Wayland session
      {{"-title", "-display", ":1"}, "XCB", "", ":1"},
      {{"-title", "-display", ":1"}, "minimal", "", ":1"},
      {{"-platform", "xcb", "-title", "-display", ":1"}, "minimal", "xcb", ""},
      {{"-title", "-display", ":1", "-platform", "xcb"}, "minimal", "xcb", ":1"},
      {{"-name", "-display", ":1"}, "xcb", "", ""},
      {{"-visual", "-display", ":1"}, "xcb", "", ""},
      {{"-display", ":2", "-name", "-display", ":1"}, "xcb", "", ":2"},
      {{"-display", ":1", "-name"}, "xcb", "", ":1"},
      {{"-nograb", "-display", ":1"}, "xcb", "", ":1"},
      {{"-style", "-display", ":1"}, "xcb", "", ":1"},
      {{"-session", "-display", ":1"}, "xcb", "", ":1"},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::vector<const char*> argv = {"Zimrol"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    SCOPED_TRACE(Written(argv) + "before " + c.before);
    const QtOptions options = ReadQtOptions(static_cast<int>(argv.size()), argv.data(), c.before);
    EXPECT_EQ(options.platform, c.platform);
    EXPECT_EQ(options.display, c.display);
  }
}

TEST(QtPlatforms, AreTheUsersChoiceOrQtsOwn) {
  EXPECT_EQ(QtPlatforms({"minimal", ":0", "wayland-0", "wayland"}), "minimal");
  EXPECT_EQ(QtPlatforms({"", ":0", "wayland-0", ""}), "wayland;xcb");
  EXPECT_EQ(QtPlatforms({"", "", "", "wayland"}), "wayland;xcb");
  EXPECT_EQ(QtPlatforms({"", ":0", "", "x11"}), "xcb");
  EXPECT_EQ(QtPlatforms({"", "", "", ""}), "xcb");
}

// The command line's choices override QT_QPA_PLATFORM and DISPLAY, which
// stand where it makes none.
TEST(CurrentSessionEnvironment, TakesQtsOptionsOverTheVariables) {
  ASSERT_EQ(::setenv("QT_QPA_PLATFORM", "xcb", 1), 0);
  ASSERT_EQ(::setenv("DISPLAY", ":7", 1), 0);
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("XDG_SESSION_TYPE");
  const char* chosen[] = {"Zimrol", "-platform", "offscreen", "-display", ":1"};
  const SessionEnvironment environment = CurrentSessionEnvironment(5, chosen);
  EXPECT_EQ(environment.qt_platform, "offscreen");
  EXPECT_EQ(environment.display_option, ":1");
  EXPECT_EQ(environment.display, ":7");
  const char* none[] = {"Zimrol"};
  EXPECT_EQ(CurrentSessionEnvironment(1, none).qt_platform, "xcb");
  EXPECT_EQ(CurrentSessionEnvironment(1, none).display_option, "");
  // Whether -title takes a value is Qt's reading of the variables.
  const char* titled[] = {"Zimrol", "-title", "-display", ":1"};
  EXPECT_EQ(CurrentSessionEnvironment(4, titled).display_option, "");
  ASSERT_EQ(::setenv("QT_QPA_PLATFORM", "minimal", 1), 0);
  EXPECT_EQ(CurrentSessionEnvironment(4, titled).display_option, ":1");
  ::unsetenv("QT_QPA_PLATFORM");
  EXPECT_EQ(CurrentSessionEnvironment(4, titled).display_option, "");
  ASSERT_EQ(::setenv("XDG_SESSION_TYPE", "wayland", 1), 0);
  EXPECT_EQ(CurrentSessionEnvironment(4, titled).display_option, ":1");
  ::unsetenv("XDG_SESSION_TYPE");
  ::unsetenv("DISPLAY");
  EXPECT_EQ(CurrentSessionEnvironment(1, none).qt_platform, "");
}

// The X11 platform added for a Wayland session is what Qt reads, whatever
// the user's command line ends in, and the user's arguments are read as
// before.
TEST(QtCommandLine, AddsTheX11PlatformAndChangesNothingElse) {
  const std::vector<std::vector<const char*>> lines = {{},
                                                       {"-display", ":1"},
                                                       {"-qwindowtitle"},
                                                       {"-title"},
                                                       {"-title", "-display", ":1"},
                                                       {"-platform"},
                                                       {"-platformtheme"},
                                                       {"-display", ":1", "-display"},
                                                       {"-reverse", "-qwindowicon"}};
  for (const char* before : {"xcb", "wayland;xcb"}) {
    for (const auto& line : lines) {
      std::vector<char*> argv = {const_cast<char*>("Zimrol")};
      for (const char* argument : line) argv.push_back(const_cast<char*>(argument));
      const int argc = static_cast<int>(argv.size());
      SCOPED_TRACE(Written({argv.begin(), argv.end()}) + "before " + before);
      const std::vector<char*> qt = QtCommandLine(argc, argv.data(), true);
      ASSERT_GT(qt.size(), argv.size());
      EXPECT_EQ(qt.back(), nullptr);
      EXPECT_TRUE(std::equal(argv.begin(), argv.end(), qt.begin()));
      const QtOptions options = ReadQtOptions(static_cast<int>(qt.size()) - 1, qt.data(), before);
      EXPECT_EQ(options.platform, "xcb");
      EXPECT_EQ(options.display, ReadQtOptions(argc, argv.data(), before).display);

      const std::vector<char*> unchanged = QtCommandLine(argc, argv.data(), false);
      EXPECT_TRUE(std::equal(argv.begin(), argv.end(), unchanged.begin(), unchanged.end() - 1));
      EXPECT_EQ(unchanged.back(), nullptr);
    }
  }
}

}  // namespace
}  // namespace zimrol

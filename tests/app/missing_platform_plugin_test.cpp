// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/missing_platform_plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zimrol {
namespace {

// Qt 6.4's own words.
std::string NotFound(const std::string& name) {
  return "Could not find the Qt platform plugin \"" + name + "\" in \"\"";
}
std::string NotLoaded(const std::string& name) {
  // Differs from the message above in what it means for the reason: the plugin exists but failed,
  // so it is reported as one that could not start instead of an unknown name.
  return "Could not load the Qt platform plugin \"" + name + "\" in \"\" even though it was found.";
}
// With no plugins the whole sentence about them is left out, not written with an empty list. That
// is the input behind "it has none".
std::string Fatal(const std::string& available) {
  std::string text =
      "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
      "application may fix this problem.\n";
  // The full stop touches the last name, so a reader of the list has to drop it: "xcb." must come
  // out as "xcb".
  if (!available.empty()) text += "\nAvailable platform plugins are: " + available + ".";
  return text;
}
const std::string kInstalled = "minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl";
// The same eight names in alphabetical order. The installed list is deliberately unsorted, with
// minimalegl last, so a reason that merely copied Qt's order would not match.
const std::string kSorted = "eglfs, linuxfb, minimal, minimalegl, offscreen, vkkhrdisplay, vnc, xcb";

TEST(MissingPlatformPluginReason, NamesWhatQtLacksAndWhatItHas) {
  const struct {
    const char* what;
    // What Qt said about single plugins, in the order the reason names them. Two names are joined
    // by a bare "or" or "and", while three unknown ones read "a", "b" or "c".
    std::vector<std::string> plugin_messages;
    std::string fatal;
    // Empty unless at least one message says that a plugin was not found. A plugin that only
    // failed to load gives no reason by itself, but is added once another name is unknown.
    std::string reason;
    // clang-format off
  } cases[] = {
      {"one unknown name", {NotFound("bogus")}, Fatal(kInstalled),
       "Qt has no platform plugin named \"bogus\" (it has " + kSorted + ")"},
      {"two unknown names", {NotFound("bogus"), NotFound("nothing")}, Fatal(kInstalled),
       "Qt has no platform plugin named \"bogus\" or \"nothing\" (it has " + kSorted + ")"},
      {"three unknown names", {NotFound("a"), NotFound("b"), NotFound("c")}, Fatal("xcb"),
       "Qt has no platform plugin named \"a\", \"b\" or \"c\" (it has xcb)"},
      {"an unknown name before one that failed", {NotFound("bogus"), NotLoaded("xcb")}, Fatal(kInstalled),
       "Qt has no platform plugin named \"bogus\", and its \"xcb\" plugin could not start (it has " + kSorted + ")"},
      {"two that failed", {NotFound("bogus"), NotLoaded("wayland"), NotLoaded("xcb")}, Fatal("wayland, xcb"),
       "Qt has no platform plugin named \"bogus\", and its \"wayland\" and \"xcb\" plugins could not start "
       "(it has wayland, xcb)"},
      {"no plugins at all", {NotFound("xcb")}, Fatal(""), "Qt has no platform plugin named \"xcb\" (it has none)"},
      // The X server refused: the plugin was there, so the cause is another.
      {"found and failed only", {NotLoaded("xcb")}, Fatal(kInstalled), ""},
      {"nothing said", {}, Fatal(kInstalled), ""},
      {"other words", {"could not connect to display :0"}, Fatal(kInstalled), ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MissingPlatformPluginReason(c.plugin_messages, c.fatal), c.reason);
  }
}

}  // namespace
}  // namespace zimrol

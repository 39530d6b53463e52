// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/no_display_line.h"

#include <gtest/gtest.h>

#include <string>

namespace zimrol {
namespace {

// Checks the line printed when no display is available, built from the session's settings alone:
// no probe is passed, so it says what could not start, not what failed to answer. The platforms
// come from the user's choice or, without one, from the session type, and each adds one part,
// joined by semicolons in the order tried. Names are compared without case or options, and a
// repeated platform is reported once, so "xcb;xcb:nomitshm" gives a single part.
TEST(NoDisplayLine, NamesWhatEachPlatformQtTriedWouldNeed) {
  const struct {
    const char* what;
    // The sixth value is the -display option, and cases that leave it out get an empty one. Where
    // it is set, it replaces DISPLAY in the X11 part but leaves the Wayland part alone.
    SessionEnvironment environment;
    // True narrows a Wayland session to X11, so the reason has no Wayland part even though a
    // socket is named.
    bool x11_chosen;
    // Only the part between the brackets. With WAYLAND_DISPLAY empty the socket name falls back to
    // wayland-0, while an absolute one such as /tmp/w needs no runtime folder.
    std::string reason;
    // clang-format off
  } cases[] = {
      {"no DISPLAY at all", {"", "", "", "", ""}, false, "DISPLAY is not set"},
      {"an X server that would not start", {"", ":279", "", "x11", ""}, false,
       "the X11 platform could not start at DISPLAY=:279"},
      {"Wayland session, neither", {"", "", "wayland-0", "wayland", "/run/user/1000"}, false,
       "the Wayland platform could not start at /run/user/1000/wayland-0; DISPLAY is not set"},
      {"Wayland session by its type alone", {"", "", "", "wayland", "/run/user/1000"}, false,
       "the Wayland platform could not start at /run/user/1000/wayland-0; DISPLAY is not set"},
      {"chosen Wayland", {"wayland", ":0", "", "", "/run/user/1000"}, false,
       "the Wayland platform could not start at /run/user/1000/wayland-0"},
      {"chosen Wayland, no runtime folder", {"wayland", "", "", "", ""}, false,
       "XDG_RUNTIME_DIR is not set, so no Wayland compositor can be found"},
      {"absolute Wayland socket, no runtime folder", {"wayland-egl", "", "/tmp/w", "", ""}, false,
       "the Wayland platform could not start at /tmp/w"},
      {"a list, each tried", {"wayland;xcb", ":0", "", "", "/r"}, false,
       "the Wayland platform could not start at /r/wayland-0; the X11 platform could not start at DISPLAY=:0"},
      {"options after the name, the name in capitals", {"XCB:nomitshm", "", "", "", ""}, false, "DISPLAY is not set"},
      {"a name twice", {"xcb;xcb:nomitshm", "", "", "", ""}, false, "DISPLAY is not set"},
      {"X11 chosen for a Wayland session", {"", ":0", "wayland-0", "wayland", "/r"}, true,
       "the X11 platform could not start at DISPLAY=:0"},
      {"a -display that would not start, no DISPLAY", {"", "", "", "", "", ":9"}, false,
       "the X11 platform could not start at -display :9"},
      {"-display over DISPLAY", {"", ":0", "", "x11", "", ":9"}, false,
       "the X11 platform could not start at -display :9"},
      {"X11 chosen for a Wayland session by -display", {"", "", "wayland-0", "wayland", "/r", ":9"}, true,
       "the X11 platform could not start at -display :9"},
      {"a list, -display for X11", {"wayland;xcb", ":0", "", "", "/r", ":9"}, false,
       "the Wayland platform could not start at /r/wayland-0; the X11 platform could not start at -display :9"},
      {"chosen Wayland, which takes no -display", {"wayland", ":0", "", "", "/r", ":9"}, false,
       "the Wayland platform could not start at /r/wayland-0"},
      {"a name Qt may have no plugin for", {"Bogus", ":0", "", "", ""}, false,
       "the platform \"bogus\" could not start"},
      {"no name at all", {";", ":0", "", "", ""}, false, "Qt could not connect to the window system"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixed words and the final newline are compared in full, so a change to the frame fails
    // every case.
    EXPECT_EQ(NoDisplayLine(c.environment, c.x11_chosen),
              "Zimrol: no graphical display is available (" + c.reason + ")\n");
  }
}

}  // namespace
}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window_system.h"

#include <gtest/gtest.h>

namespace zimrol {
namespace {

TEST(PreferX11, OnlyInAWaylandSessionWithXWaylandAndNoChoiceMade) {
  const struct {
    SessionEnvironment environment;
    bool x11;
  } cases[] = {
      {{"", ":0", "wayland-0", "wayland"}, true},
      {{"", ":0", "wayland-0", ""}, true},     // a compositor started by hand
      {{"", ":0", "", "wayland"}, true},
      {{"wayland", ":0", "wayland-0", "wayland"}, false},  // the user's choice holds
      {{"xcb", ":0", "wayland-0", "wayland"}, false},
      {{"", "", "wayland-0", "wayland"}, false},    // no XWayland
      {{"", ":0", "", "x11"}, false},               // X11 already
      {{"", "", "", ""}, false},
  };
  for (const auto& c : cases) {
    const SessionEnvironment& e = c.environment;
    EXPECT_EQ(PreferX11(e), c.x11) << "QT_QPA_PLATFORM=" << e.qt_platform << " DISPLAY=" << e.display
                                   << " WAYLAND_DISPLAY=" << e.wayland_display << " XDG_SESSION_TYPE=" << e.session_type;
  }
}

}  // namespace
}  // namespace zimrol

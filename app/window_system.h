// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace zimrol {

// What decides the window system the program runs on.
struct SessionEnvironment {
  std::string_view qt_platform;       // the user's own choice: Qt's -platform option, else QT_QPA_PLATFORM
  std::string_view display;           // DISPLAY: an X server, XWayland in a Wayland session
  std::string_view wayland_display;   // WAYLAND_DISPLAY
  std::string_view session_type;      // XDG_SESSION_TYPE
  std::string_view runtime_dir = {};  // XDG_RUNTIME_DIR: where a compositor's socket lies
};

// The environment, with the platform the command line chooses, which Qt
// takes over QT_QPA_PLATFORM. The texts are argv's and the environment's.
SessionEnvironment CurrentSessionEnvironment(int argc, const char* const* argv);

// The platform Qt's own option names, as Qt reads its command line: the
// value after the last "-platform" or "--platform"; empty where there is
// none. The values of Qt's other options that take one are passed over,
// so that a value is never read as an option.
std::string_view PlatformArgument(int argc, const char* const* argv);

// Whether a Wayland compositor is announced: WAYLAND_DISPLAY is set, or the
// session says it is one. Qt then tries Wayland before X11.
bool InWaylandSession(const SessionEnvironment& environment);

// Wayland's core protocols have no way to keep a window above the others,
// so in a Wayland session with XWayland at hand the program runs on X11,
// unless the user chose a platform.
bool PreferX11(const SessionEnvironment& environment);

}  // namespace zimrol

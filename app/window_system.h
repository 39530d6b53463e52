// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

namespace zimrol {

// What decides the window system the program runs on.
struct SessionEnvironment {
  std::string_view qt_platform;          // the user's own choice: Qt's -platform option, else QT_QPA_PLATFORM
  std::string_view display;              // DISPLAY: an X server, XWayland in a Wayland session
  std::string_view wayland_display;      // WAYLAND_DISPLAY
  std::string_view session_type;         // XDG_SESSION_TYPE
  std::string_view runtime_dir = {};     // XDG_RUNTIME_DIR: where a compositor's socket lies
  std::string_view display_option = {};  // Qt's -display option: the X server opened instead of DISPLAY's
};

// The environment, with what Qt's own options on the command line choose
// over it. The texts are argv's and the environment's.
SessionEnvironment CurrentSessionEnvironment(int argc, const char* const* argv);

// Qt's options that choose where the program runs, as Qt reads its command
// line: "--" counts as "-", the last of an option counts, and the value of
// another option is never read as an option. Empty where not given.
struct QtOptions {
  std::string_view platform;  // -platform NAME
  std::string_view display;   // -display NAME, read by the X11 platform alone
};

// before: the platforms Qt tries where no -platform names one, as
// QtPlatforms gives them for the variables. While the platform named so
// far is the X11 one, Qt takes the X11 names of some options (-title for
// -qwindowtitle) with a value.
QtOptions ReadQtOptions(int argc, const char* const* argv, std::string_view before);

// The platforms Qt tries, written as QT_QPA_PLATFORM is: the user's choice,
// else Wayland then X11 in a Wayland session, else X11.
std::string_view QtPlatforms(const SessionEnvironment& environment);

// The command line handed to Qt: the program's own, with "-platform xcb"
// after it where x11, so that it changes how none of the user's arguments
// is read. The texts are argv's and static ones. It ends in a null pointer,
// as argv does: Qt's count is its size less one.
std::vector<char*> QtCommandLine(int argc, char** argv, bool x11);

// Whether a Wayland compositor is announced: WAYLAND_DISPLAY is set, or the
// session says it is one. Qt then tries Wayland before X11.
bool InWaylandSession(const SessionEnvironment& environment);

// Wayland's core protocols have no way to keep a window above the others,
// so in a Wayland session with XWayland at hand (DISPLAY, or an X server
// named by -display, which only the X11 platform reads) the program runs
// on X11, unless the user chose a platform.
bool PreferX11(const SessionEnvironment& environment);

}  // namespace zimrol

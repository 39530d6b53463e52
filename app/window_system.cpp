// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace zimrol {

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

std::string_view AsQtReadsIt(std::string_view option) {
  if (option.substr(0, 2) == "--") option.remove_prefix(1);  // Qt takes "--" as "-"
  return option;
}

bool IsOneOf(std::string_view option, const auto& names) {
  return std::find(names.begin(), names.end(), option) != names.end();
}

// Qt reads its command line in two rounds. First it takes the options that
// choose and set up the platform, each with the argument after it; then the
// platform takes its own from what is left. The X11 platform's -display
// therefore counts only where the first round left it.
constexpr std::array<std::string_view, 6> kPlatformRound = {"-platform",        "-platformpluginpath", "-platformtheme",
                                                            "-qwindowgeometry", "-qwindowtitle",       "-qwindowicon"};
// The X11 names of the last three, taken in the first round too while the
// platform named so far is the X11 one.
constexpr std::array<std::string_view, 3> kX11PlatformRound = {"-geometry", "-title", "-icon"};
// The X11 platform's options with a value, taken only where one follows.
constexpr std::array<std::string_view, 3> kX11Round = {"-display", "-name", "-visual"};

}  // namespace

QtOptions ReadQtOptions(int argc, const char* const* argv, std::string_view before) {
  QtOptions options;
  std::string_view named = before;
  std::vector<std::string_view> left;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    const std::string_view option = AsQtReadsIt(argv[i]);
    // Qt tests the name as written: "XCB" loads the X11 platform, but the
    // X11 names are no options under it.
    const bool x11 = named.substr(0, 3) == "xcb";
    if (!IsOneOf(option, kPlatformRound) && !(x11 && IsOneOf(option, kX11PlatformRound))) {
      left.push_back(argv[i]);
    } else if (++i < argc && argv[i] != nullptr && option == "-platform") {
      options.platform = named = argv[i];
    }
  }
  for (std::size_t i = 0; i + 1 < left.size(); ++i) {
    const std::string_view option = AsQtReadsIt(left[i]);
    if (!IsOneOf(option, kX11Round)) continue;
    if (option == "-display") options.display = left[i + 1];
    ++i;
  }
  return options;
}

std::string_view QtPlatforms(const SessionEnvironment& environment) {
  if (!environment.qt_platform.empty()) return environment.qt_platform;
  return InWaylandSession(environment) ? "wayland;xcb" : "xcb";
}

SessionEnvironment CurrentSessionEnvironment(int argc, const char* const* argv) {
  // The variables first, and then what the command line chooses over them.
  SessionEnvironment environment = {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
                                    Variable("XDG_SESSION_TYPE"), Variable("XDG_RUNTIME_DIR")};
  const QtOptions options = ReadQtOptions(argc, argv, QtPlatforms(environment));
  if (!options.platform.empty()) environment.qt_platform = options.platform;
  environment.display_option = options.display;
  return environment;
}

std::vector<char*> QtCommandLine(int argc, char** argv, bool x11) {
  static char platform_option[] = "-platform";
  static char x11_platform[] = "xcb";
  std::vector<char*> arguments(argv, argv + argc);
  // Twice: an option of the user's left without its value at the end would
  // take the first "-platform" for its own.
  for (int i = 0; x11 && i < 2; ++i) arguments.insert(arguments.end(), {platform_option, x11_platform});
  arguments.push_back(nullptr);
  return arguments;
}

bool InWaylandSession(const SessionEnvironment& environment) {
  return !environment.wayland_display.empty() || environment.session_type == "wayland";
}

bool PreferX11(const SessionEnvironment& environment) {
  const bool xwayland = !environment.display.empty() || !environment.display_option.empty();
  return environment.qt_platform.empty() && InWaylandSession(environment) && xwayland;
}

}  // namespace zimrol

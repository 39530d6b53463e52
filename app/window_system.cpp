// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_system.h"

#include <array>
#include <cstdlib>

namespace zimrol {

namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

// Qt's options that read the argument after them whatever the platform.
constexpr std::array<std::string_view, 5> kValueOptions = {"-platformpluginpath", "-platformtheme", "-qwindowgeometry",
                                                           "-qwindowtitle", "-qwindowicon"};

}  // namespace

std::string_view PlatformArgument(int argc, const char* const* argv) {
  std::string_view platform;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    std::string_view option = argv[i];
    if (option.substr(0, 2) == "--") option.remove_prefix(1);  // Qt takes "--" as "-"
    if (option == "-platform") {
      if (++i < argc && argv[i] != nullptr) platform = argv[i];
    } else {
      for (const std::string_view taking_value : kValueOptions) {
        if (option == taking_value) ++i;
      }
    }
  }
  return platform;
}

SessionEnvironment CurrentSessionEnvironment(int argc, const char* const* argv) {
  const std::string_view argument = PlatformArgument(argc, argv);
  return {argument.empty() ? Variable("QT_QPA_PLATFORM") : argument, Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_SESSION_TYPE"), Variable("XDG_RUNTIME_DIR")};
}

bool InWaylandSession(const SessionEnvironment& environment) {
  return !environment.wayland_display.empty() || environment.session_type == "wayland";
}

bool PreferX11(const SessionEnvironment& environment) {
  return environment.qt_platform.empty() && InWaylandSession(environment) && !environment.display.empty();
}

}  // namespace zimrol

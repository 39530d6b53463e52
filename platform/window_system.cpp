// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window_system.h"

#include <cstdlib>

namespace zimrol {

namespace {

// An unset variable and one set to nothing both read as empty. The view points into the
// environment itself, so a later setenv or putenv can invalidate it.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

SessionEnvironment CurrentSessionEnvironment() {
  // Filled by position, so the order here must follow the fields' order.
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("XDG_SESSION_TYPE"),
          Variable("XDG_RUNTIME_DIR")};
}

bool InWaylandSession(const SessionEnvironment& environment) {
  return !environment.wayland_display.empty() || environment.session_type == "wayland";
}

// With DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 this is true; a non-empty QT_QPA_PLATFORM makes it
// false.
bool PreferX11(const SessionEnvironment& environment) {
  return environment.qt_platform.empty() && InWaylandSession(environment) && !environment.display.empty();
}

}  // namespace zimrol

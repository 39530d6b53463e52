// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/no_display_line.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace zimrol {
namespace {

// "name[:options]" entries separated by ";", the names in lower case as Qt
// looks them up.
std::vector<std::string> PlatformNames(const SessionEnvironment& environment, bool x11_chosen) {
  // The choice overrides the environment's list, so X11 is the one platform reported even in a
  // Wayland session.
  if (x11_chosen) return {"xcb"};
  std::vector<std::string> names;
  std::string_view list = QtPlatforms(environment);
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    // find gives npos, the largest size_t, for a mark that is absent, so the smaller index ends
    // the name: "Wayland:a;xcb" gives "Wayland" here and leaves "xcb" for the next turn. A ":" in
    // a later entry lies past end and cuts nothing.
    std::string name(list.substr(0, std::min(end, list.find(':'))));
    // tolower is undefined for a negative char, hence the cast for bytes above 127.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!name.empty()) names.push_back(std::move(name));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  }
  return names;
}

// The X11 platform opens the server its -display option names, else
// DISPLAY's; an empty -display leaves it to DISPLAY.
std::string X11Failure(const SessionEnvironment& environment) {
  if (!environment.display_option.empty()) {
    return "the X11 platform could not start at -display " + std::string(environment.display_option);
  }
  if (environment.display.empty()) return "DISPLAY is not set";
  return "the X11 platform could not start at DISPLAY=" + std::string(environment.display);
}

std::string WaylandFailure(const SessionEnvironment& environment) {
  // The default also keeps name from being empty, which front() below relies on.
  const std::string_view name = environment.wayland_display.empty() ? "wayland-0" : environment.wayland_display;
  std::string socket;
  if (name.front() == '/') {
    // An absolute name is the socket's whole path, so XDG_RUNTIME_DIR plays no part, set or not.
    socket = name;
  } else if (environment.runtime_dir.empty()) {
    return "XDG_RUNTIME_DIR is not set, so no Wayland compositor can be found";
  } else {
    socket = std::string(environment.runtime_dir) + "/" + std::string(name);
  }
  return "the Wayland platform could not start at " + socket;
}

}  // namespace

std::string NoDisplayLine(const SessionEnvironment& environment, bool x11_chosen) {
  std::string reasons;
  for (const std::string& name : PlatformNames(environment, x11_chosen)) {
    std::string failure;
    if (name == "xcb") {
      failure = X11Failure(environment);
    } else if (name.substr(0, 7) == "wayland") {
      // Variants such as "wayland-egl" come here too.
      failure = WaylandFailure(environment);
    } else {
      failure = "the platform \"" + name + "\" could not start";
    }
    // "wayland;wayland-egl" fails twice at the same socket, and the reason is given once.
    if (reasons.find(failure) != std::string::npos) continue;
    if (!reasons.empty()) reasons += "; ";
    reasons += failure;
  }
  // Reached when the list holds no name at all, as with ";".
  if (reasons.empty()) reasons = "Qt could not connect to the window system";
  return "Zimrol: no graphical display is available (" + reasons + ")\n";
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <vector>

namespace zimrol {
namespace {

// Works out why no window system can start, as text for one line on the standard error. The
// platform names come from the user's choice or the session, each is tried through the probe, and
// the failures are joined until one platform turns out able to start. The socket functions stand
// behind the probe that SocketDisplayProbe hands out, so the reasoning itself opens no connection
// and takes whatever probe it is given.
std::vector<std::string_view> PlatformNames(const SessionEnvironment& environment, bool x11_chosen) {
  if (x11_chosen) return {"xcb"};
  if (environment.qt_platform.empty()) {
    if (InWaylandSession(environment)) return {"wayland", "xcb"};
    return {"xcb"};
  }
  // "name[:options]" entries separated by ";"
  std::vector<std::string_view> names;
  std::string_view list = environment.qt_platform;
  // Options are cut off and empty entries dropped: "wayland-egl:a=1;;xcb" gives "wayland-egl" and
  // "xcb". The views point into the environment's text, which must outlive them.
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    std::string_view entry = list.substr(0, end);
    entry = entry.substr(0, entry.find(':'));
    if (!entry.empty()) names.push_back(entry);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
  }
  return names;
}

// Why X11 cannot start, or empty.
std::string X11Failure(const SessionEnvironment& environment, const DisplayProbe& probe) {
  if (environment.display.empty()) return "DISPLAY is not set";
  if (probe.x_server_answers(environment.display)) return {};
  return "no X server answers at DISPLAY=" + std::string(environment.display);
}

std::string WaylandFailure(const SessionEnvironment& environment, const DisplayProbe& probe) {
  const std::string_view name = environment.wayland_display.empty() ? "wayland-0" : environment.wayland_display;
  std::string socket;
  // The fallback name keeps front() off an empty view. An absolute path is used as it is, so it
  // needs no XDG_RUNTIME_DIR.
  if (name.front() == '/') {
    socket = name;
  } else if (environment.runtime_dir.empty()) {
    return "XDG_RUNTIME_DIR is not set, so no Wayland compositor can be found";
  } else {
    socket = std::string(environment.runtime_dir) + "/" + std::string(name);
  }
  if (probe.compositor_answers(socket)) return {};
  return "no Wayland compositor answers at " + socket;
}

// Connects a socket, closes it, and tells whether the connection was taken.
bool Connects(int domain, const sockaddr* address, socklen_t length) {
  const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (domain != AF_UNIX) {
    const timeval limit{3, 0};  // Linux bounds connect() by the send timeout
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  }
  const bool connected = ::connect(fd, address, length) == 0;
  ::close(fd);
  return connected;
}

bool UnixSocketAnswers(std::string_view path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL
  // One byte stays free for the NUL that ends a path; a longer name is refused, not truncated.
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  // The length tells the kernel where an abstract name ends, so a NUL counted after it would
  // become part of the name. A path counts its closing NUL, already there from the zeroed
  // structure.
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
  return Connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

// Tries the host's addresses in turn until one connects; the send timeout applies to each address
// separately, and not to the name lookup.
bool TcpAnswers(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool connected = false;
  for (const addrinfo* a = found; a != nullptr && !connected; a = a->ai_next)
    connected = Connects(a->ai_family, a->ai_addr, a->ai_addrlen);
  ::freeaddrinfo(found);
  return connected;
}

// "[host]:number[.screen]"; the host "unix" or none means this machine's
// socket, in the abstract namespace as X servers on Linux listen, or else
// in /tmp/.X11-unix.
bool XServerAnswers(std::string_view display) {
  // The last colon separates the number, since a host may hold colons itself: "::1:0" gives the
  // host "::1".
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view host = display.substr(0, colon);
  const std::string_view rest = display.substr(colon + 1);
  int number = -1;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // Only a screen may follow the number: "0.1" passes with display 0, while "0x", "-1" and an
  // empty number are refused.
  if (error != std::errc() || number < 0 || (end != rest.data() + rest.size() && *end != '.')) return false;
  if (!host.empty() && host.front() == '/') return UnixSocketAnswers(host, false);  // a launcher's socket path
  if (host.empty() || host == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return UnixSocketAnswers(path, true) || UnixSocketAnswers(path, false);
  }
  // Display N listens on TCP port 6000 + N, so "localhost:10.0" is tried at 6010.
  return TcpAnswers(std::string(host), 6000 + number);
}

}  // namespace

std::string NoDisplayReason(const SessionEnvironment& environment, bool x11_chosen, const DisplayProbe& probe) {
  std::string reasons;
  for (const std::string_view name : PlatformNames(environment, x11_chosen)) {
    std::string failure;
    if (name == "xcb") {
      failure = X11Failure(environment, probe);
    } else if (name.substr(0, 7) == "wayland") {
      failure = WaylandFailure(environment, probe);
    } else {
      return {};
    }
    // This must come before the search below, which finds an empty text in any string.
    if (failure.empty()) return {};
    // "wayland;wayland-egl" fails twice for the same reason, which is told once.
    if (reasons.find(failure) != std::string::npos) continue;
    if (!reasons.empty()) reasons += "; ";
    reasons += failure;
  }
  return reasons;
}

std::string NoDisplayLine(std::string_view reason) {
  return "Zimrol: no graphical display is available (" + std::string(reason) + ")\n";
}

// A compositor's socket is looked for only as a path in the file system, never as an abstract
// name.
DisplayProbe SocketDisplayProbe() {
  return {XServerAnswers, [](std::string_view socket) { return UnixSocketAnswers(socket, false); }};
}

}  // namespace zimrol

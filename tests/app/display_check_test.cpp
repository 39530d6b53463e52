// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zimrol {
namespace {

// Answers at the displays and sockets it is given, and records what it
// was asked, so that a test sees which platforms were tried.
struct FakeDesktop {
  // What is up on this desktop, as exact text: a display such as ":0" or the full path of a
  // Wayland socket. A name missing here gets no answer.
  std::vector<std::string> x_servers;
  std::vector<std::string> compositors;
  // Holds one entry for each question in the order asked, with its kind in front, so tests can
  // check which platforms were tried as well as the result.
  std::vector<std::string> asked;

  // Both callbacks hold a pointer to this object, so the probe must not be used after the desktop
  // is gone. Their questions all land in the same record.
  DisplayProbe Probe() {
    return {[this](std::string_view display) { return Answers(x_servers, "x:", display); },
            [this](std::string_view socket) { return Answers(compositors, "wayland:", socket); }};
  }
  bool Answers(const std::vector<std::string>& up, const char* kind, std::string_view where) {
    // Recorded before the search, so a question that gets no answer counts too. Display ":0"
    // becomes "x::0", the kind "x:" followed by the display.
    asked.push_back(kind + std::string(where));
    for (const std::string& u : up)
      if (u == where) return true;
    return false;
  }
};

TEST(NoDisplayReason, NamesWhatIsMissingForThePlatformsQtWouldTry) {
  const struct {
    const char* what;
    // The values stand in the order platform choice, DISPLAY, WAYLAND_DISPLAY, session type and
    // runtime folder.
    SessionEnvironment environment;
    bool x11_chosen;
    std::vector<std::string> x_servers;
    std::vector<std::string> compositors;
    // Empty where a platform can start: its display answers, or, like offscreen, it needs none.
    std::string reason;
    // clang-format off
  } cases[] = {
      {"X11 session", {"", ":0", "", "x11", ""}, false, {":0"}, {}, ""},
      {"no DISPLAY at all", {"", "", "", "", ""}, false, {}, {}, "DISPLAY is not set"},
      {"nothing at DISPLAY", {"", ":279", "", "", ""}, false, {":0"}, {}, "no X server answers at DISPLAY=:279"},
      {"Wayland session, compositor up", {"", "", "wayland-0", "wayland", "/run/user/1000"}, false, {},
       {"/run/user/1000/wayland-0"}, ""},
      {"Wayland session falls back to X11", {"", ":0", "wayland-1", "wayland", "/run/user/1000"}, false, {":0"}, {}, ""},
      {"Wayland session, neither", {"", "", "wayland-0", "wayland", "/run/user/1000"}, false, {}, {},
       "no Wayland compositor answers at /run/user/1000/wayland-0; DISPLAY is not set"},
      {"chosen Wayland, no compositor", {"wayland", ":0", "", "", "/run/user/1000"}, false, {":0"}, {},
       "no Wayland compositor answers at /run/user/1000/wayland-0"},
      {"chosen Wayland, no runtime folder", {"wayland", "", "", "", ""}, false, {}, {},
       "XDG_RUNTIME_DIR is not set, so no Wayland compositor can be found"},
      {"absolute Wayland socket", {"wayland", "", "/tmp/w", "", ""}, false, {}, {"/tmp/w"}, ""},
      {"a list, the second starts", {"wayland;xcb", ":0", "", "", "/r"}, false, {":0"}, {}, ""},
      {"options after the name", {"xcb:nomitshm", "", "", "", ""}, false, {}, {}, "DISPLAY is not set"},
      {"X11 chosen for a Wayland session", {"", ":0", "wayland-0", "wayland", "/r"}, true, {}, {"/r/wayland-0"},
       "no X server answers at DISPLAY=:0"},
      {"offscreen needs no display", {"offscreen", "", "", "", ""}, false, {}, {}, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDesktop desktop{c.x_servers, c.compositors, {}};
    EXPECT_EQ(NoDisplayReason(c.environment, c.x11_chosen, desktop.Probe()), c.reason);
  }
}

// The X11 platform alone is asked about where it was chosen: a compositor
// that answers must not hide a missing X server.
TEST(NoDisplayReason, AsksOnlyAboutThePlatformsQtWouldTry) {
  FakeDesktop desktop{{}, {"/r/wayland-0"}, {}};
  // The reason is dropped because only the record of questions matters here. No X server is up, so
  // a fallback to the compositor would add a second entry.
  NoDisplayReason({"", ":0", "wayland-0", "wayland", "/r"}, true, desktop.Probe());
  EXPECT_EQ(desktop.asked, std::vector<std::string>{"x::0"});
}

// A socket that listens in a folder of its own while the object lives.
class ListeningSocket {
 public:
  ListeningSocket() {
    // A writable array, because mkdtemp replaces the six X characters in place with the name it
    // picks.
    char folder[] = "/tmp/zimrol-probe-XXXXXX";
    folder_ = ::mkdtemp(folder);
    path_ = folder_ + "/socket";
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // At most one byte less than the field is copied into the zeroed address, so the path always
    // ends in a null byte.
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(fd_, 4);
  }
  ~ListeningSocket() {
    ::close(fd_);
    // Closing a Unix socket leaves its file behind, and rmdir takes only an empty folder, so the
    // file has to go first.
    std::remove(path_.c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  int fd_ = -1;
};

// The real probe, against a socket of this test's own.
TEST(SocketDisplayProbe, FindsAListeningSocketAndNoOther) {
  const DisplayProbe probe = SocketDisplayProbe();
  {
    // Nothing here accepts connections: a Unix stream connection completes while it waits in the
    // backlog, which has room for both probes.
    const ListeningSocket listening;
    EXPECT_TRUE(probe.compositor_answers(listening.path()));
    EXPECT_TRUE(probe.x_server_answers(listening.path() + ":0"));  // a launcher's socket path as DISPLAY
  }
  EXPECT_FALSE(probe.compositor_answers("/nonexistent/wayland-0"));
  // Neither this nor ":x" gives a display number after a colon, so both count as no answer.
  EXPECT_FALSE(probe.x_server_answers("no colon"));
  EXPECT_FALSE(probe.x_server_answers(":x"));
  EXPECT_FALSE(probe.x_server_answers("/nonexistent/socket:0"));
}

}  // namespace
}  // namespace zimrol

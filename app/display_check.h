// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/window_system.h"

namespace zimrol {

// Asks whether a window system would take a connection; asked only for the
// platforms that Qt would try.
struct DisplayProbe {
  // DISPLAY's value, as X clients read it ("[host]:number[.screen]").
  std::function<bool(std::string_view display)> x_server_answers;
  // The path of a compositor's socket.
  std::function<bool(std::string_view socket)> compositor_answers;
};

// Why Qt could start no platform, in a few English words for the line the
// program prints before it exits; empty when one of them can start. The
// platforms are those Qt tries: the list the user chose (the X11 platform
// alone where x11_chosen), or else Wayland in a Wayland session and X11.
// Platforms other than X11 and Wayland (offscreen, minimal, ...) are taken
// to start; their failures stay Qt's.
std::string NoDisplayReason(const SessionEnvironment& environment, bool x11_chosen, const DisplayProbe& probe);

// The line printed on the standard error before the program exits for want
// of a display: "Zimrol: no graphical display is available (reason)".
std::string NoDisplayLine(std::string_view reason);

// Probes that connect to the X server and to the compositor's socket, and
// hang up at once; a TCP display gets three seconds to answer.
DisplayProbe SocketDisplayProbe();

}  // namespace zimrol

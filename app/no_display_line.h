// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/window_system.h"

namespace zimrol {

// The line printed on the standard error where Qt could start none of the
// platforms it tried: "Zimrol: no graphical display is available (reason)",
// in English like the rest of the terminal's output. The reason names, for
// each platform Qt tries, what the user can change: for X11 the display
// Qt tried (the -display option's, else DISPLAY), for Wayland the
// compositor's socket, for any other the name itself. The
// platforms are those Qt tries: the list the user chose (the X11 platform
// alone where x11_chosen), or else Wayland in a Wayland session and X11.
std::string NoDisplayLine(const SessionEnvironment& environment, bool x11_chosen);

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace zimrol {

// Until released, a fatal message from Qt (no platform could start, so Qt
// would abort with a core dump and its advice to reinstall) is replaced by
// a line of ours on stderr (NoDisplayLine) and exit status 1. Put it around
// the construction of the application, which is where Qt opens the display.
//
// The guard is the only check: the line is told from the environment and
// printed once Qt has tried and failed. A probe of the display before Qt
// starts could say "no X server answers" rather than that the X11 platform
// could not start, but it is a second reading of DISPLAY and of where
// servers listen, and where it reads otherwise than libxcb it refuses a
// start that Qt would make (DISPLAY=unix/:0, which X clients take). Qt's
// own messages would tell a missing plugin from one that failed, but they
// are English texts, which any release of Qt may reword. The line names what
// the user can change: DISPLAY, the compositor's socket or the platform.
class DisplayStartGuard {
 public:
  // line: what is printed, ending in a newline, should Qt give up.
  explicit DisplayStartGuard(std::string line);
  ~DisplayStartGuard();
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

  // Gives Qt's messages back to the handler before it; once the display
  // is open, a fatal message means something else.
  void Release();

  struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
  };

 private:
  std::string line_;
  QtMessageHandler previous_ = nullptr;
  std::vector<HeldMessage> held_;
  bool released_ = false;
};

}  // namespace zimrol

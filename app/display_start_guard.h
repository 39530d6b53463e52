// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace zimrol {

// Until released, a fatal message from Qt (the platform plugin could not
// connect, so Qt would abort with its advice to reinstall) is replaced by
// one line of ours on stderr and exit status 1, without a core dump. Put
// it around the construction of the application, which is where Qt opens
// the display; the check before it (NoDisplayReason) catches the usual
// causes, this the rest, such as a server that refuses the connection or a
// platform that Qt has no plugin for, which the line names.
class DisplayStartGuard {
 public:
  DisplayStartGuard();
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
  QtMessageHandler previous_ = nullptr;
  std::vector<HeldMessage> held_;
  bool released_ = false;
};

}  // namespace zimrol

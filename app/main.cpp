// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/convert_command.h"
#include "app/display_start_guard.h"
#include "app/no_display_line.h"
#include "app/standard_options.h"
#include "app/window_system.h"
#include "platform/app_metadata.h"
#include "platform/decimal_separator.h"
#include "platform/desktop_mail_link.h"
#include "platform/qt_translation.h"
#include "platform/system_clipboard.h"
#include "platform/system_memory.h"
#include "platform/utf8.h"
#include "ui/about/about_opener.h"
#include "ui/main/form_main_window.h"

int main(int argc, char* argv[]) {
  if (const auto text = zimrol::StandardOptionText(zimrol::FindStandardOption(argc, argv))) {
    // As GNU programs do, an output that could not be written is an error.
    std::fputs(text->c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
      std::fprintf(stderr, "Zimrol: write error: %s\n", std::strerror(errno));
      return 1;
    }
    return 0;
  }
  // Angles converted in the terminal: no display, no QApplication.
  if (zimrol::FindConvertOption(argc, argv)) {
    return zimrol::RunConvert(argc, argv, zimrol::LocaleDecimalSeparator(), zimrol::UsageText());
  }

  const zimrol::SessionEnvironment session = zimrol::CurrentSessionEnvironment(argc, argv);
  const bool prefer_x11 = zimrol::PreferX11(session);

  // Qt's own -platform option, not one of ours: X11 keeps the window on top
  // where Wayland cannot. It is added only where the user chose no platform,
  // so it never overrides one of theirs. Qt keeps argc and argv for the
  // application's life.
  std::vector<char*> arguments = zimrol::QtCommandLine(argc, argv, prefer_x11);
  int count = static_cast<int>(arguments.size()) - 1;

  // Qt would abort with a core dump and the advice to reinstall; this says
  // what is missing.
  zimrol::DisplayStartGuard guard(zimrol::NoDisplayLine(session, prefer_x11));
  QApplication application(count, arguments.data());
  guard.Release();
  // Qt's X11 platform takes the window class from the application name:
  // Latin, as the desktop entry names it. Captions use the display name.
  QApplication::setApplicationName(zimrol::FromUtf8(zimrol::metadata::kWindowClass));
  QApplication::setApplicationDisplayName(zimrol::FromUtf8(zimrol::metadata::kTitle));
  QApplication::setApplicationVersion(zimrol::FromUtf8(zimrol::metadata::kVersion));
  QApplication::setOrganizationName(zimrol::FromUtf8(zimrol::metadata::kOrganization));
  QApplication::setDesktopFileName(zimrol::FromUtf8(zimrol::metadata::kAppId));
  zimrol::InstallRussianQtTexts(application);

  zimrol::SystemClipboard clipboard;
  zimrol::SystemMemory memory;
  zimrol::DesktopMailLink mail;
  zimrol::FormMainWindow window(clipboard, zimrol::LocaleDecimalSeparator(), zimrol::MakeAboutOpener(memory, mail));
  window.Load();
  return QApplication::exec();
}

#include <QApplication>

#include <vector>

#include "platform/app_metadata.h"
#include "platform/decimal_separator.h"
#include "platform/desktop_mail_link.h"
#include "platform/qt_translation.h"
#include "platform/system_clipboard.h"
#include "platform/system_memory.h"
#include "platform/utf8.h"
#include "platform/window_system.h"
#include "ui/about/about_opener.h"
#include "ui/main/form_main_window.h"

int main(int argc, char* argv[]) {
  // Qt's own -platform option, not one of ours: X11 keeps the window on top
  // where Wayland cannot. Qt keeps argc and argv for the application's life.
  std::vector<char*> arguments(argv, argv + argc);
  char platform_option[] = "-platform";
  char x11[] = "xcb";
  if (zimrol::PreferX11(zimrol::CurrentSessionEnvironment())) {
    arguments.push_back(platform_option);
    arguments.push_back(x11);
  }
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);

  QApplication application(count, arguments.data());
  QApplication::setApplicationName(zimrol::FromUtf8(zimrol::metadata::kTitle));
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

#include <QApplication>

#include "platform/app_metadata.h"
#include "platform/decimal_separator.h"
#include "platform/system_clipboard.h"
#include "ui/main/form_main_window.h"

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(FromUtf8(zimrol::metadata::kTitle));
  QApplication::setApplicationVersion(FromUtf8(zimrol::metadata::kVersion));
  QApplication::setOrganizationName(QStringLiteral(ZIMROL_ORGANIZATION));

  zimrol::SystemClipboard clipboard;
  FormMainWindow window(clipboard, zimrol::LocaleDecimalSeparator());
  window.Load();
  return QApplication::exec();
}

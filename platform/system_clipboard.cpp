#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace zimrol {

void SystemClipboard::ReplaceWithText(std::string_view text) {
  // setText hands the clipboard new data holding only text/plain, so every
  // format it held before is gone.
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                                        QClipboard::Clipboard);
}

}  // namespace zimrol

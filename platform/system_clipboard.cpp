// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/utf8.h"

namespace zimrol {

void SystemClipboard::ReplaceWithText(std::string_view text) {
  // setText hands the clipboard new data holding only text/plain, so every
  // format it held before is gone.
  QGuiApplication::clipboard()->setText(FromUtf8(text), QClipboard::Clipboard);
}

}  // namespace zimrol

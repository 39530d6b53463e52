// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop_mail_link.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/utf8.h"

namespace zimrol {

void DesktopMailLink::Open(std::string_view address) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // Set as decoded text, so that a "?", "#" or "%" in the address is escaped
  // and stays part of it instead of starting a query or a fragment.
  url.setPath(FromUtf8(address));
  // The handler is started as a program with the URL as its argument, never
  // through a shell. Its failure is not ours to show.
  QDesktopServices::openUrl(url);
}

}  // namespace zimrol

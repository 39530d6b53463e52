// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/about_opener.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/app_metadata.h"
#include "ui/about/form_about.h"

namespace zimrol {
namespace {

AboutFacts BuiltFacts() {
  AboutFacts facts;
  facts.title = metadata::kTitle;
  // The file name as it runs, without its directory and last extension.
  facts.executable_name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  facts.major = static_cast<unsigned>(metadata::kVersionMajor);
  facts.minor = static_cast<unsigned>(metadata::kVersionMinor);
  facts.revision = static_cast<unsigned>(metadata::kVersionRevision);
  facts.copyright = metadata::kCopyright;
  facts.mail_address = metadata::kContactAddress;
  return facts;
}

}  // namespace

std::function<void(QWidget* owner)> MakeAboutOpener(PhysicalMemory& memory, MailLink& mail) {
  return [&memory, &mail](QWidget* owner) {
    FormAbout about(owner, BuiltFacts(), memory, mail);
    about.exec();
  };
}

}  // namespace zimrol

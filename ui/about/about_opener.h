// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace zimrol {

class MailLink;
class PhysicalMemory;

// What the main window's About item calls. Each call loads a FormAbout over
// owner with this build's title, version, copyright and contact and the
// running executable's name, shows it modally, and returns once it is closed
// and gone. memory and mail must outlive the opener.
std::function<void(QWidget* owner)> MakeAboutOpener(PhysicalMemory& memory, MailLink& mail);

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/mail_link.h"

namespace zimrol {

// The desktop's default handler for mailto links, through QDesktopServices
// (xdg-open on X11 and Wayland, started detached and not waited for).
class DesktopMailLink final : public MailLink {
 public:
  void Open(std::string_view address) override;
};

}  // namespace zimrol

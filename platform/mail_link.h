// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace zimrol {

// Starts a message to an address in the desktop's mail program.
class MailLink {
 public:
  virtual ~MailLink() = default;
  // Hands "mailto:" + address (UTF-8) to the mail program and returns at
  // once. Nothing is reported: without a mail program nothing happens.
  virtual void Open(std::string_view address) = 0;
};

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clipboard.h"

namespace zimrol {

// The desktop's clipboard (the CLIPBOARD selection on X11), through Qt.
class SystemClipboard final : public Clipboard {
 public:
  void ReplaceWithText(std::string_view text) override;
};

}  // namespace zimrol

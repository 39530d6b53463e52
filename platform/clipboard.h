// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace zimrol {

// The system clipboard, text only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Leaves the clipboard holding this one plain text (UTF-8) and nothing
  // else: whatever it held before, in any format, is gone.
  virtual void ReplaceWithText(std::string_view text) = 0;
};

}  // namespace zimrol

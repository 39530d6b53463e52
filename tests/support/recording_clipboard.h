// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plain C++ with no test framework: the fuzzer takes it too.

#include <string>
#include <string_view>

#include "platform/clipboard.h"

namespace zimrol::testing {

// The clipboard as the logic leaves it: the last text copied, and how many
// copies came. It starts holding a text of its own, so that a copy that
// never came cannot pass for an empty one.
class RecordingClipboard final : public Clipboard {
 public:
  void ReplaceWithText(std::string_view copied) override {
    text = std::string(copied);
    ++writes;
  }
  std::string text = "something copied before";
  int writes = 0;
};

}  // namespace zimrol::testing

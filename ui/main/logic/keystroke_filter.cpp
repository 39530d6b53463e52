// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/keystroke_filter.h"

namespace zimrol {

KeyDecision FilterNumberKey(char32_t typed) {
  if (typed == kComma) return KeyDecision::ReplaceWith(kPoint);
  const bool kept = typed == kBackspace || typed == kMinus || typed == kPoint || (typed >= U'0' && typed <= U'9');
  return kept ? KeyDecision::Keep() : KeyDecision::Drop();
}

}  // namespace zimrol

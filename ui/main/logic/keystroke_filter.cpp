// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/keystroke_filter.h"

namespace zimrol {

// Turns a typed character into a 16-bit code, then narrows that code in place to what a number
// needs.
KeyAscii KeyAsciiOf(char32_t character) {
  constexpr char32_t kLargest = 0x7fff;
  // Clamped before the cast: U+1F600 would otherwise wrap to a negative code, which
  // FilterNumberKey lets through.
  return static_cast<KeyAscii>(character < kLargest ? character : kLargest);
}

void FilterNumberKey(KeyAscii& code) {
  if (code < 0) return;
  if (code == kComma) {
    code = kPoint;
    return;
  }
  const bool kept = code == kBackspace || code == kMinus || code == kPoint || (code >= '0' && code <= '9');
  if (!kept) code = 0;
}

}  // namespace zimrol

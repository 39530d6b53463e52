// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/keystroke_filter.h"

namespace zimrol {

namespace {

// The characters that stand for the point. Caps Lock leaves the digits as
// they are, so it should leave the point too: the capitals count as well
// (Shift as much, which on the Latin layout types ">" or "<" there, nothing
// a number box wants either).
bool StandsForThePoint(char32_t typed) {
  switch (typed) {
    case kComma:
    case kCyrillicYu:
    case kCyrillicBe:
    case kCapitalCyrillicYu:
    case kCapitalCyrillicBe: return true;
    default: return false;
  }
}

}  // namespace

KeyDecision FilterNumberKey(char32_t typed) {
  if (StandsForThePoint(typed)) return KeyDecision::ReplaceWith(kPoint);
  const bool kept = typed == kBackspace || typed == kMinus || typed == kPoint || (typed >= U'0' && typed <= U'9');
  return kept ? KeyDecision::Keep() : KeyDecision::Drop();
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/keystroke_filter.h"

#include <gtest/gtest.h>

namespace zimrol {
namespace {

TEST(FilterNumberKey, KeepsWhatANumberNeeds) {
  constexpr KeyDecision kKeep = KeyDecision::Keep();
  constexpr KeyDecision kDrop = KeyDecision::Drop();
  const struct {
    char32_t typed;
    KeyDecision decision;
  } cases[] = {
      {U'0', kKeep},
      {U'5', kKeep},
      {U'9', kKeep},
      {kPoint, kKeep},
      {kBackspace, kKeep},
      {kMinus, kKeep},  // for the key handlers, which sign the number instead
      {kComma, KeyDecision::ReplaceWith(kPoint)},
      // The keys of "." and "," under the Russian layout, Caps Lock on or off.
      {U'ю', KeyDecision::ReplaceWith(kPoint)},
      {U'б', KeyDecision::ReplaceWith(kPoint)},
      {U'Ю', KeyDecision::ReplaceWith(kPoint)},
      {U'Б', KeyDecision::ReplaceWith(kPoint)},
      {U'\0', kDrop},
      {U'\a', kDrop},
      {U'\t', kDrop},
      {kCarriageReturn, kDrop},
      {U'\x1b', kDrop},
      {U' ', kDrop},
      {U'+', kDrop},
      {U'/', kDrop},
      {U':', kDrop},
      {U'e', kDrop},
      {U'\x7f', kDrop},
      {U'ж', kDrop},  // the other Cyrillic letters, those beside "ю" and "б" among them
      {U'Ж', kDrop},
      {U'ь', kDrop},
      {U'э', kDrop},
      {U'ё', kDrop},
      {U'\u0661', kDrop},  // an Arabic-Indic one: a digit, not one that numbers are read with
      {U'\uff10', kDrop},  // a full-width zero
      // Characters whose low bits are those of a digit or the point: the whole code counts.
      {U'\u0130', kDrop},
      {U'\u012e', kDrop},
      {U'\U00010035', kDrop},
      {U'\uFFFD', kDrop},  // what a key that types several characters hands on
      {U'\U0001F600', kDrop},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterNumberKey(c.typed), c.decision) << "U+" << std::hex << static_cast<unsigned>(c.typed);
  }
}

}  // namespace
}  // namespace zimrol

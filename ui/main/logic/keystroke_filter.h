// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zimrol {

// What a value box does with a character typed into it, decided before it
// is inserted: keep it, insert another character instead, or drop it.
struct KeyDecision {
  enum class Action : std::uint8_t { Keep, Replace, Drop };

  static constexpr KeyDecision Keep() { return {Action::Keep, 0}; }
  static constexpr KeyDecision ReplaceWith(char32_t character) { return {Action::Replace, character}; }
  static constexpr KeyDecision Drop() { return {Action::Drop, 0}; }

  bool operator==(const KeyDecision&) const = default;

  Action action;
  char32_t replacement;  // inserted instead, for Replace
};

inline constexpr char32_t kBackspace = U'\b';
inline constexpr char32_t kCarriageReturn = U'\r';  // Enter
inline constexpr char32_t kComma = U',';
inline constexpr char32_t kMinus = U'-';
inline constexpr char32_t kPoint = U'.';
// What the keys of "." and "," of a Latin layout type under the Russian
// one (and the Ukrainian and Belarusian ones), which put the point on
// another key: "ю" and "б", and with Caps Lock on, "Ю" and "Б".
inline constexpr char32_t kCyrillicYu = U'\u044e';
inline constexpr char32_t kCyrillicBe = U'\u0431';
inline constexpr char32_t kCapitalCyrillicYu = U'\u042e';
inline constexpr char32_t kCapitalCyrillicBe = U'\u0411';

// Keeps what a decimal number needs: the digits 0 to 9, "." and backspace,
// and the minus sign, which the key handlers deal with before the filter; a
// "," becomes ".", and so do "ю" and "б" in either case, typed by a user
// who reaches for the Latin layout's point or comma while the Russian one
// is on; every other character, of any script, is dropped. The text itself
// is not looked at, so a second point or a long row of digits is not
// refused.
KeyDecision FilterNumberKey(char32_t typed);

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zimrol {

// The code of a typed character as the value boxes' key handlers see it,
// before the character is inserted. A handler may set it to 0 (the key is
// dropped) or to another code (that character is inserted instead).
using KeyAscii = std::int16_t;

inline constexpr KeyAscii kBackspace = 8;
inline constexpr KeyAscii kCarriageReturn = 13;  // Enter
inline constexpr KeyAscii kComma = 44;
inline constexpr KeyAscii kMinus = 45;
inline constexpr KeyAscii kPoint = 46;

// The code of one typed character: ASCII as it is, everything else (every
// letter of every other script) a positive code above the digits, so no
// typed character ever has a negative code.
KeyAscii KeyAsciiOf(char32_t character);

// Lets through what a decimal number needs: digits, "." and backspace; a
// "," becomes "."; every other code from 0 up is dropped. The text itself is
// not looked at, so a second point or a long row of digits is not refused.
// Negative codes and the minus sign pass unchanged: the key handlers deal
// with "-" before the filter.
void FilterNumberKey(KeyAscii& code);

}  // namespace zimrol

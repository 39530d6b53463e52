// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keystrokes the benchmarks measure, one row each: a box of every unit
// (and a minutes box of the degrees-minutes-seconds row), a short and a
// long text, a digit typed after the text and the backspace that erases it.
// The window bodies (widget_bodies.h) and the core ones (core_bodies.h)
// type the same rows.

#include <array>
#include <string>
#include <string_view>

#include "core/value_place.h"

namespace zimrol::bench {

struct KeyRow {
  std::string_view name;
  Place place;
  std::string_view text;  // the box's text before the digit
  bool erase;             // the key measured: the backspace that erases the digit, else the digit
};

// The digit typed after a row's text.
inline constexpr char kDigit = '7';

inline constexpr std::string_view kShort = "5";
// Longer labels, and a value that every one of its digits changes.
inline constexpr std::string_view kLong = "1234.567";

inline constexpr std::array<KeyRow, 18> kKeyRows = {{
    {"radian-short-digit", Place::Radians, kShort, false},
    {"radian-short-backspace", Place::Radians, kShort, true},
    {"radian-long-digit", Place::Radians, kLong, false},
    {"radian-long-backspace", Place::Radians, kLong, true},
    {"degree-short-digit", Place::Degrees, kShort, false},
    {"degree-short-backspace", Place::Degrees, kShort, true},
    {"degree-long-digit", Place::Degrees, kLong, false},
    {"degree-long-backspace", Place::Degrees, kLong, true},
    {"dms-short-digit", Place::WholeDegrees, kShort, false},
    {"dms-short-backspace", Place::WholeDegrees, kShort, true},
    {"dms-long-digit", Place::WholeDegrees, kLong, false},
    {"dms-long-backspace", Place::WholeDegrees, kLong, true},
    {"minutes-short-digit", Place::Minutes, kShort, false},
    {"minutes-short-backspace", Place::Minutes, kShort, true},
    {"grad-short-digit", Place::Grads, kShort, false},
    {"grad-short-backspace", Place::Grads, kShort, true},
    {"grad-long-digit", Place::Grads, kLong, false},
    {"grad-long-backspace", Place::Grads, kLong, true},
}};

// The box's text before the key measured, and after it.
inline std::string TextBefore(const KeyRow& row) {
  return row.erase ? std::string(row.text) + kDigit : std::string(row.text);
}
inline std::string TextAfter(const KeyRow& row) {
  return row.erase ? std::string(row.text) : std::string(row.text) + kDigit;
}

}  // namespace zimrol::bench

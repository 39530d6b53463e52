// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <string>

namespace zimrol::testing {

// The shortest text that reads back as the float, without an exponent,
// which ReadNumber would stop at: a float as a box takes it.
inline std::string ShortestDecimal(float value) {
  char text[128];  // the largest float takes 39 digits
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, end.ptr);
}

}  // namespace zimrol::testing

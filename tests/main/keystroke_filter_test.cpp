// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/keystroke_filter.h"

#include <gtest/gtest.h>

namespace zimrol {
namespace {

// Checks which key codes FilterNumberKey keeps, changes or sets to 0 in the variable passed to it,
// and that KeyAsciiOf gives letters codes above 57, the digit 9.
struct FilterCase {
  KeyAscii code;
  KeyAscii expected;
};

TEST(FilterNumberKey, KeepsWhatANumberNeeds) {
  // Comma, 44, becomes the point, 46; 47 and 58 are the neighbours just outside the digits;
  // negative codes pass unchanged.
  const FilterCase cases[] = {
      {0, 0},      {7, 0},   {8, 8},   {9, 0},          {13, 0},    {27, 0},   {32, 0},    {43, 0},
      {44, 46},    {45, 45}, {46, 46}, {47, 0},         {48, 48},   {53, 53},  {57, 57},   {58, 0},
      {101, 0},    {127, 0}, {1073, 0}, {32767, 0},     {-1, -1},   {-32768, -32768},
  };
  for (const FilterCase& c : cases) {
    KeyAscii code = c.code;
    FilterNumberKey(code);
    EXPECT_EQ(code, c.expected) << "code " << c.code;
  }
}

TEST(KeyAsciiOf, GivesLettersOfEveryScriptACodeAboveTheDigits) {
  EXPECT_EQ(KeyAsciiOf(U'7'), 55);
  EXPECT_EQ(KeyAsciiOf(U','), kComma);
  // Cut to 16 signed bits, U+FFFF would be -1, a code the filter lets through.
  for (const char32_t letter : {U'e', U'Z', U'\u0431', U'\u00e9', U'\uffff', U'\U0001f600'}) {
    EXPECT_GT(KeyAsciiOf(letter), 57) << static_cast<unsigned>(letter);
  }
}

}  // namespace
}  // namespace zimrol

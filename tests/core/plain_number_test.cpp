// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plain_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zimrol {
namespace {

TEST(PlainNumberText, GivesANumberAsABoxReadsIt) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0,5", "0.5"},  // a Russian or German document's decimal comma
      {"0.5", "0.5"},
      {"\u22125", "-5"},  // the typographic minus of word processors
      {"\u22120,25", "-0.25"},
      {"-12,5", "-12.5"},
      {"+0,5", "0.5"},  // the same number: the minus key then signs it
      {",5", ".5"},
      {"5,", "5."},
      {"007", "007"},  // the digits as written
      {" 0,5 ", "0.5"},
      {"\t12,5\n", "12.5"},  // a spreadsheet's cell with its line end
      {"\r\n12\r\n", "12"},
      {"\u00a0-3,75\u202f", "-3.75"},
      {"340282300000000000000000000000000000000,5", "340282300000000000000000000000000000000.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
    EXPECT_EQ(PlainNumberText(c.text), std::optional<std::string>(c.expected));
  }
}

TEST(PlainNumberText, RefusesEveryOtherText) {
  // clang-format off
  const char* const texts[] = {
      "", " ", "-", "\u2212", ",", "-,",
      "1,000,000",  // thousands to many readers
      "1 000,5",    // a grouping blank
      "1.000,5", "1,5.0", "5e3", "0x10", "--5", "-+5",
      "- 5",        // a sign apart from its digits
      "5-", "5 рад", "57°", "1,5 x", "\u22125\u2212",
      "\xe2\x88",   // a cut UTF-8 minus
  };
  // clang-format on
  for (const char* text : texts) {
    SCOPED_TRACE(std::string("text: \"") + text + "\"");
    EXPECT_EQ(PlainNumberText(text), std::nullopt);
  }
}

}  // namespace
}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zimrol {

// A UTF-8 text that is one number and nothing else, as a document or
// another program writes it, in the form a box reads whole: blanks around
// (spaces, tabs, line breaks, no-break spaces), an optional sign ("-", "+"
// or U+2212), then digits with at most one "." or "," among them, before or
// after them, and at least one digit. Given back with "-" for a minus sign,
// no "+", "." for the comma and no blanks: " −0,5\n" gives "-0.5". Nothing
// for any other text: "1,000,000", "1 000,5", "5e3", "-", "". The value is
// not looked at.
std::optional<std::string> PlainNumberText(std::string_view text);

}  // namespace zimrol

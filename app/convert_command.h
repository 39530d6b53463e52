// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/unit.h"

namespace zimrol {

// --convert among the arguments before a "--": the program then converts
// angle texts in the terminal and opens no window. argv[0] is the program.
bool FindConvertOption(int argc, const char* const* argv);

// What --convert is asked for:
//   --convert [--from UNIT] [--to UNIT] [ANGLE]...
// UNIT is rad, deg, dms or grad; "--from=UNIT" too; the last one given
// counts. A word after "--", and one that begins with "-" and then a digit,
// "." or ",", is an angle; any other word that begins with "-" is an
// unknown option.
struct ConvertArguments {
  std::optional<Unit> from;
  std::optional<Unit> to;
  std::vector<std::string_view> angles;  // none: read them from the standard input
};

// The arguments, or the usage error's message ("unknown option '--x'").
std::variant<ConvertArguments, std::string> ParseConvertArguments(int argc, const char* const* argv);

// Converts the arguments' angles, or the standard input's lines, one a line,
// onto the standard output, with a message on the standard error for each
// that is no angle or out of range. The exit status: 0 when every angle
// converted, 1 when one did not or the output could not be written, 2 for a
// usage error, whose message is followed by `usage`.
int RunConvert(int argc, const char* const* argv, std::string_view decimal_separator, std::string_view usage);

}  // namespace zimrol

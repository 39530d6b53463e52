// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/standard_options.h"

#include <string_view>

#include "platform/app_metadata.h"

namespace zimrol {
namespace {

// Begins with UsageText, so the help and a usage error show the same usage lines. That call's
// std::string also starts the chain of +, which could not join two literals; the adjacent literals
// are merged into one before any + runs.
std::string HelpText() {
  const std::string name(metadata::kProgramName);
  const std::string units(metadata::kUnits);
  return UsageText() + "Converts an angle between " + units + ":\n" +
         "type it in one unit and read the other three, in a small window that stays\n"
         "above all others. The window's texts are in Russian.\n"
         "\n"
         "      --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "      --convert  convert in the terminal (below)\n"
         "\n"
         "Every other option is Qt's own, such as -platform NAME, -display DISPLAY or\n"
         "-style NAME; Qt's documentation of QGuiApplication and QApplication lists them.\n"
         "\n"
         "With --convert no window opens and no display is needed: each ANGLE, or\n"
         "each line of the standard input if none is given, is answered with one\n"
         "line of its texts as the window copies them (radians, degrees,\n"
         "degrees-minutes-seconds, grads), separated by tabs. An angle is a whole\n"
         "degrees-minutes-seconds angle (57° 17' 45'') or a number and its unit:\n"
         "рад or rad; ° or deg; град, grad or gon. A number's decimal sign is a\n"
         "point or a comma. A line that is no angle, or out of range, is answered\n"
         "with an empty line and a message on the standard error.\n"
         "      --from UNIT  the unit of a number written without one: rad, deg,\n"
         "                     dms or grad; a unit in the text counts first\n"
         "      --to UNIT    write that unit's text alone\n"
         "Its exit status is 0 if every angle converted, 1 if one did not, and 2\n"
         "for a usage error.\n"
         "\n"
         "The manual: man " +
         name + "\n" + "Report bugs to <" + std::string(metadata::kContactAddress) + ">.\n";
}

// The version as the About window gives it: major, minor and revision.
std::string VersionText() {
  // to_string writes each number without padding, so 1, 4 and 2 give "1.4.2" after the program's
  // name.
  return std::string(metadata::kProgramName) + " " + std::to_string(metadata::kVersionMajor) + "." +
         std::to_string(metadata::kVersionMinor) + "." + std::to_string(metadata::kVersionRevision) + "\n" +
         std::string(metadata::kCopyright) + "\n" +
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace

// Outside the unnamed namespace because other files may call it; HelpText, above, finds it through
// the header's declaration.
std::string UsageText() {
  const std::string name(metadata::kProgramName);
  return "Usage: " + name + " [OPTION]...\n" + "  or:  " + name + " --convert [--from UNIT] [--to UNIT] [ANGLE]...\n";
}

// Compares each argument in turn without knowing which ones are values of other options, so
// "--version --help" gives Version and "-title --help" gives Help. "--help=x" matches nothing.
// With argc 0 or 1 the loop does not run and the answer is None.
StandardOption FindStandardOption(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    // As a string_view, == compares the characters; on the bare pointers it would compare
    // addresses. The pointer must not be null.
    const std::string_view argument = argv[i];
    // Whatever follows "--" is left unread, so "-- --help" gives None.
    if (argument == "--") break;
    if (argument == "--help") return StandardOption::Help;
    if (argument == "--version") return StandardOption::Version;
  }
  return StandardOption::None;
}

std::optional<std::string> StandardOptionText(StandardOption option) {
  switch (option) {
    // No text, as opposed to an empty one: the caller can tell that nothing was asked for.
    case StandardOption::None: return std::nullopt;
    case StandardOption::Help: return HelpText();
    case StandardOption::Version: return VersionText();
  }
  // The switch has no default, so a compiler can warn of an enumerator added without a case. This
  // return covers a value outside the enumerators, which would otherwise run off the function's
  // end.
  return std::nullopt;
}

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/standard_options.h"

#include <string_view>

#include "platform/app_metadata.h"

namespace zimrol {
namespace {

std::string HelpText() {
  const std::string name(metadata::kProgramName);
  const std::string units(metadata::kUnits);
  return "Usage: " + name + " [OPTION]...\n" + "Converts an angle between " + units + ":\n" +
         "type it in one unit and read the other three, in a small window that stays\n"
         "above all others. The window's texts are in Russian.\n"
         "\n"
         "      --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "\n"
         "Every other option is Qt's own, such as -platform NAME, -display DISPLAY or\n"
         "-style NAME; Qt's documentation of QGuiApplication and QApplication lists them.\n"
         "\n"
         "The manual: man " +
         name + "\n" + "Report bugs to <" + std::string(metadata::kContactAddress) + ">.\n";
}

// The version as the About window gives it: major, minor and revision.
std::string VersionText() {
  return std::string(metadata::kProgramName) + " " + std::to_string(metadata::kVersionMajor) + "." +
         std::to_string(metadata::kVersionMinor) + "." + std::to_string(metadata::kVersionRevision) + "\n" +
         std::string(metadata::kCopyright) + "\n" +
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace

StandardOption FindStandardOption(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "--help") return StandardOption::Help;
    if (argument == "--version") return StandardOption::Version;
  }
  return StandardOption::None;
}

std::optional<std::string> StandardOptionText(StandardOption option) {
  switch (option) {
    case StandardOption::None: return std::nullopt;
    case StandardOption::Help: return HelpText();
    case StandardOption::Version: return VersionText();
  }
  return std::nullopt;
}

}  // namespace zimrol

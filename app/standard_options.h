// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zimrol {

// The two options every GNU program answers, looked for before Qt sees the
// command line and before any display is needed: the first --help or
// --version among the arguments before a "--" wins. Only the full
// spellings count; every other argument is Qt's. argv[0] is the program.
enum class StandardOption : std::uint8_t { None, Help, Version };
StandardOption FindStandardOption(int argc, const char* const* argv);

// What the option prints on the standard output, in English like the rest
// of the terminal's output, ending in a newline; nullopt for None.
std::optional<std::string> StandardOptionText(StandardOption option);

// The usage lines that --help begins with, each ending in a newline; a
// usage error shows them too.
std::string UsageText();

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace zimrol {

// The decimal separator of the user's locale as UTF-8: "." or "," mostly,
// another character under some locales. Read it once, at start-up.
std::string LocaleDecimalSeparator();

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/unit.h"

namespace zimrol {

// The keys that copy a unit's value from anywhere in the main window,
// whichever control has the focus: Ctrl and the place of the unit among
// the option buttons, 1 to 4. The digits lie on the same keys in the Latin
// and the Russian layouts. Written as Qt's portable key sequences, which
// the pop-up menu shows beside "Копировать".
inline constexpr std::array<std::string_view, kUnitCount> kCopyShortcuts = {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4"};
// A shortcut left out would be empty; one given twice would answer neither.
// (The keys are taken by reference: g++ 12 will not copy an entry left out
// in a constant expression, and would say only that.)
static_assert(std::ranges::none_of(kCopyShortcuts, [](const std::string_view& keys) { return keys.empty(); }),
              "every unit has a copy shortcut");
static_assert(std::ranges::none_of(kCopyShortcuts,
                                   [](const std::string_view& keys) {
                                     return std::ranges::count(kCopyShortcuts, keys) > 1;
                                   }),
              "no two units share a copy shortcut");

}  // namespace zimrol

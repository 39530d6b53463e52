// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

}  // namespace zimrol

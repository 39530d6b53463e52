// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace zimrol {

// The unit of a row of the main window, in the order the rows stand. The
// copy of a unit takes one from a menu; any value outside 0..3 copies nothing.
using UnitIndex = std::int16_t;

inline constexpr UnitIndex Radian = 0;
inline constexpr UnitIndex Degree = 1;
inline constexpr UnitIndex DegMinSec = 2;
inline constexpr UnitIndex Grad = 3;

inline constexpr int kUnitCount = 4;

constexpr bool IsUnit(UnitIndex index) { return index >= Radian && index <= Grad; }

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zimrol {

// The unit of a row of the main window, in the order the rows stand:
// radians, decimal degrees, degrees-minutes-seconds, grads.
enum class Unit : std::uint8_t { Radian, Degree, DegMinSec, Grad };

inline constexpr int kUnitCount = 4;
inline constexpr std::array<Unit, kUnitCount> kUnits = {Unit::Radian, Unit::Degree, Unit::DegMinSec, Unit::Grad};

// The unit's row, 0 to 3 from the top: where it stands in arrays by unit.
constexpr std::size_t IndexOf(Unit unit) { return static_cast<std::size_t>(unit); }

}  // namespace zimrol

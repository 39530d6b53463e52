#pragma once

#include <cstdint>

namespace zimrol {

// The unit of a row of the main window. Every control array of the window is
// indexed by it; handlers receive it and never change it. Values outside 0..3
// reach some handlers and make them do nothing.
using UnitIndex = std::int16_t;

inline constexpr UnitIndex Radian = 0;
inline constexpr UnitIndex Degree = 1;
inline constexpr UnitIndex DegMinSec = 2;
inline constexpr UnitIndex Grad = 3;

inline constexpr int kUnitCount = 4;

constexpr bool IsUnit(UnitIndex index) { return index >= Radian && index <= Grad; }

}  // namespace zimrol

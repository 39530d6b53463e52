// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zimrol {

// Pi as the program has always used it: 3.14159265358979, seven units in the
// last place below the double nearest pi. Every radian figure depends on
// these exact bits, so it is not M_PI.
inline constexpr double kPi = 3.14159265358979;

inline constexpr double kDegreesPerHalfTurn = 180.0;
inline constexpr double kGradsPerRightAngle = 100.0;
inline constexpr double kDegreesPerRightAngle = 90.0;
inline constexpr double kMinutesPerDegree = 60.0;
inline constexpr double kSecondsPerMinute = 60.0;

}  // namespace zimrol

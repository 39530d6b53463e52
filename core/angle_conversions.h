// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/angle_constants.h"

namespace zimrol {

// The conversions between units, each evaluated in double precision from
// the stored floats, strictly in the order written: divide first where the
// formula divides first. The caller rounds the result to float.

constexpr double DegreesFromRadians(float radians) { return radians / kPi * kDegreesPerHalfTurn; }
constexpr double RadiansFromDegrees(float degrees) { return degrees / kDegreesPerHalfTurn * kPi; }
constexpr double GradsFromDegrees(float degrees) { return degrees * kGradsPerRightAngle / kDegreesPerRightAngle; }
constexpr double DegreesFromGrads(float grads) { return grads / kGradsPerRightAngle * kDegreesPerRightAngle; }

}  // namespace zimrol

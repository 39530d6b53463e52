// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/number_pattern.h"

namespace zimrol {

// The twelve number patterns of FormatValue. "0" and "#" are digit
// positions, "." the decimal point, everything else is copied as it stands.
// The minute mark is one apostrophe and the second mark two, not quotes.

// The decimal family: at least one, at most eight fraction digits.
inline constexpr NumberPattern kDegreesPattern = "0.0#######°";
inline constexpr NumberPattern kRadiansPattern = "0.0####### рад";
inline constexpr NumberPattern kBareRadiansPattern = "0.0#######";
inline constexpr NumberPattern kGradsPattern = "0.0####### град";

// The degrees-minutes-seconds row. The "-" of "-0°" is a literal: the caller
// passes a magnitude and picks the pattern by the sign of the angle.
inline constexpr NumberPattern kDmsDegreesPattern = "0°";
inline constexpr NumberPattern kDmsNegativeDegreesPattern = "-0°";
inline constexpr NumberPattern kDmsMinutesPattern = "0'";
inline constexpr NumberPattern kDmsSecondsPattern = "0''";

// The same pieces joined into one clipboard text; the blanks separate them.
inline constexpr NumberPattern kCopyDegreesPattern = "0° ";
inline constexpr NumberPattern kCopyNegativeDegreesPattern = "-0° ";
inline constexpr NumberPattern kCopyMinutesPattern = "0' ";

// Kilobytes of physical memory, grouped by three.
inline constexpr NumberPattern kMemoryPattern = "### ### ##0";

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/number_pattern.h"

namespace zimrol {

// Renders a number under a pattern such as "0.0####### рад" or "### ### ##0".
//
// The value is first taken at its significant digits: a float's exact value
// rounded to 7 significant decimal digits, a double's to 15 (correctly
// rounded, ties to even); the digits beyond count as zeros. That decimal is
// then rounded, half away from zero, to as many fraction digits as the
// pattern has digit positions after its ".".
//
// Pattern: "0" and "#" are digit positions, the first "." splits the integer
// from the fraction section, every other character is a literal copied in
// place. Integer digits fill the positions from the right and overflow to the
// left of the leftmost one; an empty "0" shows "0", an empty "#" nothing, and
// a literal between positions shows only once a digit stands left of it.
// Fraction digits fill from the left; a "#" shows its digit unless it and
// everything right of it are zeros. The "." is rendered as
// decimal_separator (any UTF-8 text). A negative value gets a leading "-"
// unless it renders as zero; -0.0 renders as 0.
//
// Meant for finite values; an infinity or NaN renders as an empty text.
std::string FormatValue(float value, const NumberPattern& pattern, std::string_view decimal_separator = ".");
std::string FormatValue(double value, const NumberPattern& pattern, std::string_view decimal_separator = ".");

// The same text written over `text`, in the storage it already has: a label
// rewritten at every keystroke allocates nothing once it has held its
// longest text.
void FormatValueInto(std::string& text, float value, const NumberPattern& pattern,
                     std::string_view decimal_separator = ".");

}  // namespace zimrol

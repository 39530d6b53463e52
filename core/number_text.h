// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zimrol {

// The number at the start of a text, read with "." as the only decimal
// point whatever the locale. Leading blanks and tabs are skipped, then one
// "-" or "+", then digits with at most one "." among them; reading stops at
// the first character that cannot continue that (a second point, a comma, an
// exponent, a radix prefix, a blank). No digit at all gives 0, so do "", "-"
// and ".". A "-" before zeros gives -0.0. Digits beyond the double range give
// an infinity of their sign (which ToSingle refuses); digits below it give a
// zero of their sign. Costs one pass over the digits.
double ReadNumber(std::string_view text);

// How many characters at the start of the text ReadNumber reads: the
// blanks, the sign, the digits and the point it takes, whether or not a
// digit was among them. The text is read whole when this is its size, so
// the start of a number being typed ("-", ".", "1.") is read whole, and
// "1,5" is not. Costs one pass over what is read.
std::size_t ReadNumberLength(std::string_view text);

// Whether the text's first character is "-": what makes a degrees,
// minutes and seconds entry negative, and what the minus key tests.
constexpr bool BeginsWithMinus(std::string_view text) { return !text.empty() && text.front() == '-'; }

// The float nearest to the value, ties to even; tiny values become
// subnormals or zero. Nothing when the value does not round to a finite float
// (an overflow, which callers report) or is not a number.
std::optional<float> ToSingle(double value);

// The number of a box's text as the float it is stored as: ToSingle of
// ReadNumber. Nothing when the text holds a number that no float can, for
// which the box is marked.
inline std::optional<float> ReadSingle(std::string_view text) { return ToSingle(ReadNumber(text)); }

// The text with every "," replaced by "."; every other byte is kept, so the
// text stays valid UTF-8 and keeps its length.
std::string CommaToDot(std::string text);

}  // namespace zimrol

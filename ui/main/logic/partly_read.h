// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zimrol {

// What a box's text was read as, for the mark that says it was read only in
// part: nothing when ReadNumber reads the text to its end, as it reads the
// start of a number being typed ("-", ".", "1."). Otherwise the part read
// without its leading blanks, as it stands ("1" of "1,5", "1.2" of "1.2.3"),
// or "0" where that part holds no digit ("−5" with U+2212, "abc"); a part
// longer than kPartlyReadShown characters is cut there and ends in "…".
// Costs one pass over what is read, and no allocation for a text read whole.
std::optional<std::string> PartlyRead(std::string_view text);

inline constexpr std::size_t kPartlyReadShown = 20;

}  // namespace zimrol

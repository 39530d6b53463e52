// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/partly_read.h"

#include <algorithm>

#include "core/number_text.h"

namespace zimrol {

std::optional<std::string> PartlyRead(std::string_view text) {
  const std::size_t end = ReadNumberLength(text);
  if (end == text.size()) return std::nullopt;
  std::string_view part = text.substr(0, end);
  part.remove_prefix(std::min(part.find_first_not_of(" \t"), part.size()));
  // A lone sign or point reads as 0, and says so.
  if (std::none_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) return "0";
  // Only ASCII is read, so the cut falls between characters.
  if (part.size() <= kPartlyReadShown) return std::string(part);
  return std::string(part.substr(0, kPartlyReadShown)) + "\u2026";
}

}  // namespace zimrol

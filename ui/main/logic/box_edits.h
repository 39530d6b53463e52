// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zimrol {

// What a value box does with a text about to enter it by a paste or a drop:
// take it in as it stands, take in another text instead, as one edit that
// one undo takes back, or nothing, the logic having set the boxes itself.
struct PasteDecision {
  enum class Action : std::uint8_t { Keep, Replace, Taken };

  static PasteDecision Keep() { return {Action::Keep, {}}; }
  static PasteDecision ReplaceWith(std::string text) { return {Action::Replace, std::move(text)}; }
  static PasteDecision Taken() { return {Action::Taken, {}}; }

  bool operator==(const PasteDecision&) const = default;

  Action action;
  std::string replacement;  // UTF-8, taken in instead, for Replace
};

// A step through a box's edit history, asked for by its keys or its menu.
enum class EditStep : std::uint8_t { Undo, Redo };

}  // namespace zimrol

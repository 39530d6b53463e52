// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/convert/angle_text.h"
#include "core/angle_state.h"
#include "core/unit.h"

namespace zimrol {

// Answers angle texts, one a line, with what the main window's copies give
// once that angle is typed in its unit: the same recalculation from the
// same boxes' texts, single precision, the same separator rule.
class AngleConverter {
 public:
  // The locale's decimal separator, as the window takes it: a comma is
  // written as a point, any other separator as it is.
  explicit AngleConverter(std::string_view decimal_separator) : state_(decimal_separator) {}

  // Types the entry into its unit's boxes and recalculates: false when a
  // number, or a value worked out from it, lies beyond the float range.
  [[nodiscard]] bool Convert(const AngleEntry& entry);
  // A unit's copy of the angle converted last.
  std::string Copy(Unit unit) const;

 private:
  AngleState state_;
};

// How a line was answered.
enum class LineAnswer : std::uint8_t { Converted, Blank, NotAngle, NoUnit, OutOfRange };

// One line of angles read and answered, its unit given or not: `to` the one
// unit written, or all four.
class LineConverter {
 public:
  LineConverter(std::string_view decimal_separator, std::optional<Unit> from, std::optional<Unit> to)
      : converter_(decimal_separator), from_(from), to_(to) {}

  // Appends to `out` the answer to a line (without its line break): the
  // copies of the units, separated by tabs, or that of `to` alone; nothing
  // for a blank line (nothing but blanks) and for a line that is no angle
  // or out of range. No line break is appended.
  LineAnswer Answer(std::string_view line, std::string& out);

 private:
  AngleConverter converter_;
  std::optional<Unit> from_;
  std::optional<Unit> to_;
};

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/unit.h"

namespace zimrol {

// An angle read from a text, as the boxes of its unit's row take it: one
// box's text, or for degrees-minutes-seconds the three, the sign in front of
// the degrees as the minus key puts it ("-10", "30", "15.5"; a part not
// given is empty and reads as 0).
struct AngleEntry {
  Unit unit = Unit::Radian;
  std::array<std::string, 3> texts;

  bool operator==(const AngleEntry&) const = default;
};

// Why a text is no angle: it is not one whole (Unreadable), or it is a
// number that names no unit and none was given (NoUnit).
enum class NotAngle : std::uint8_t { Unreadable, NoUnit };

// Reads a UTF-8 text that is one angle and nothing else:
//   - a whole degrees-minutes-seconds angle, as a paste into that row takes
//     it (ReadDmsText): "57° 17' 45''", "-10°30'15,5\"";
//   - a number (PlainNumberText: a sign "-", "+" or U+2212, a point or a
//     comma) and its unit after it, blanks between them or not: "рад" or
//     "rad"; "°", "º" or "deg"; "град", "grad" or "gon". "1.0 рад",
//     "57.29578°", "63.66198 град", as the copies write them;
//   - a number and no unit, in the unit `from`, when one is given; for
//     degrees-minutes-seconds the number is the degrees.
// A unit written in the text is its unit whatever `from` says. Blanks may
// stand around the whole. Nothing is read in part: "1.0 рад." or "57° N" is
// Unreadable. The value is not looked at.
std::variant<AngleEntry, NotAngle> ReadAngleText(std::string_view text, std::optional<Unit> from);

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/convert/angle_text.h"

#include <utility>

#include "core/dms_text.h"
#include "core/plain_number.h"
#include "core/text_scan.h"

namespace zimrol {

namespace {

struct UnitMark {
  std::string_view mark;
  Unit unit;
};

// The marks a number's unit is written with after it, in UTF-8: the copies'
// own, the "º" that documents write for "°" (as the pasted angles' degrees
// take it), and Latin ones for a keyboard without the others. Looked for at
// the end of the text, so a mark that ends a longer one comes after it:
// "град" ends in "рад".
constexpr std::array<UnitMark, 8> kUnitMarks = {{{"град", Unit::Grad},
                                                 {"рад", Unit::Radian},
                                                 {"grad", Unit::Grad},
                                                 {"gon", Unit::Grad},
                                                 {"rad", Unit::Radian},
                                                 {"\u00b0", Unit::Degree},
                                                 {"\u00ba", Unit::Degree},
                                                 {"deg", Unit::Degree}}};

// Whether the text ends in the token; its last byte tells most apart at
// once, and a file is mostly lines that end in none.
bool EndsWith(std::string_view text, std::string_view token) {
  return !text.empty() && text.back() == token.back() && text.ends_with(token);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (EndsWith(text, blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

// The unit whose mark ends the text, and the text before the mark.
std::optional<Unit> TakeUnitMark(std::string_view& text) {
  for (const UnitMark& unit_mark : kUnitMarks) {
    if (EndsWith(text, unit_mark.mark)) {
      text.remove_suffix(unit_mark.mark.size());
      return unit_mark.unit;
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<AngleEntry, NotAngle> ReadAngleText(std::string_view text, std::optional<Unit> from) {
  std::string_view number = WithoutTrailingBlanks(text);
  std::optional<Unit> unit = TakeUnitMark(number);
  // A whole degrees-minutes-seconds angle ends in the mark of its minutes
  // or seconds, never in a unit's: a number's unit spares most lines the
  // reading of one.
  if (!unit) {
    if (std::optional<DmsText> dms = ReadDmsText(text)) {
      return AngleEntry{.unit = Unit::DegMinSec, .texts = DmsBoxTexts(std::move(*dms))};
    }
  }
  std::optional<std::string> read = PlainNumberText(number);
  if (!read) return NotAngle::Unreadable;
  if (!unit) unit = from;
  if (!unit) return NotAngle::NoUnit;
  return AngleEntry{.unit = *unit, .texts = {std::move(*read), {}, {}}};
}

}  // namespace zimrol

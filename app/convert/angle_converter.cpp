// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/convert/angle_converter.h"

#include <cstddef>
#include <variant>

#include "core/text_scan.h"
#include "core/value_place.h"
#include "ui/main/logic/copy_text.h"

namespace zimrol {

bool AngleConverter::Convert(const AngleEntry& entry) {
  if (entry.unit != Unit::DegMinSec) {
    const Place place = PlaceOf(entry.unit);
    state_.set_text(place, entry.texts[0]);
    return state_.Change(place) == Recalc::Done;
  }
  // As a whole angle pasted into the row fills it: the three boxes' numbers
  // stored, then one conversion. Typed box by box, the last Change would
  // leave the same angle.
  bool held = true;
  for (std::size_t i = 0; i < kDegMinSecPlaces.size(); ++i) {
    state_.set_text(kDegMinSecPlaces[i], entry.texts[i]);
    held = state_.StoreNumber(kDegMinSecPlaces[i]) && held;
  }
  return held && state_.ConvertFrom(Unit::DegMinSec) == Recalc::Done;
}

std::string AngleConverter::Copy(Unit unit) const {
  return CopyValueText(state_.angle(), unit, state_.decimal_separator());
}

LineAnswer LineConverter::Answer(std::string_view line, std::string& out) {
  TextScan blanks(line);
  blanks.SkipBlanks();
  if (blanks.empty()) return LineAnswer::Blank;
  const std::variant<AngleEntry, NotAngle> read = ReadAngleText(line, from_);
  if (const NotAngle* why = std::get_if<NotAngle>(&read)) {
    return *why == NotAngle::NoUnit ? LineAnswer::NoUnit : LineAnswer::NotAngle;
  }
  if (!converter_.Convert(std::get<AngleEntry>(read))) return LineAnswer::OutOfRange;
  if (to_) {
    out += converter_.Copy(*to_);
    return LineAnswer::Converted;
  }
  for (const Unit unit : kUnits) {
    if (unit != kUnits.front()) out += '\t';
    out += converter_.Copy(unit);
  }
  return LineAnswer::Converted;
}

}  // namespace zimrol

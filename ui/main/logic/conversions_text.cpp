// SPDX-FileCopyrightText: 2026 Zimrol developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/conversions_text.h"

#include "core/value_place.h"

namespace zimrol {

std::string ConversionsText(const AngleState& state, UnitIndex input_unit) {
  if (!IsUnit(input_unit)) return {};
  std::string text;
  for (UnitIndex unit = Radian; unit <= Grad; ++unit) {
    if (unit == input_unit) continue;
    if (!text.empty()) text += ", ";
    text += state.label(PlaceOf(unit));
    if (unit == DegMinSec) {
      text += ' ';
      text += state.label(Place::Minutes);
      text += ' ';
      text += state.label(Place::Seconds);
    }
  }
  return text;
}

}  // namespace zimrol

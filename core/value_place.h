// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/unit.h"

namespace zimrol {

// The six places where the main window holds a value: each is a text box to
// type it into and a label over the box that shows it converted, one of the
// two visible at a time. The first four are the units' rows in order; the
// minutes and seconds share the degrees-minutes-seconds row with the whole
// degrees.
enum class Place : std::uint8_t { Radians, Degrees, WholeDegrees, Grads, Minutes, Seconds };

inline constexpr int kPlaceCount = 6;
inline constexpr std::array<Place, kPlaceCount> kPlaces = {Place::Radians, Place::Degrees, Place::WholeDegrees,
                                                           Place::Grads,   Place::Minutes, Place::Seconds};

// The place's position in kPlaces: where it stands in arrays by place.
constexpr std::size_t IndexOf(Place place) { return static_cast<std::size_t>(place); }

// A set of places, indexed by IndexOf.
using PlaceSet = std::bitset<kPlaceCount>;

// The place where a unit is typed; for degrees-minutes-seconds the whole
// degrees, which also carry the sign.
constexpr Place PlaceOf(Unit unit) {
  switch (unit) {
    case Unit::Radian: return Place::Radians;
    case Unit::Degree: return Place::Degrees;
    case Unit::DegMinSec: return Place::WholeDegrees;
    case Unit::Grad: break;
  }
  return Place::Grads;
}

// The unit whose row a place belongs to.
constexpr Unit UnitOf(Place place) {
  switch (place) {
    case Place::Radians: return Unit::Radian;
    case Place::Degrees: return Unit::Degree;
    case Place::WholeDegrees:
    case Place::Minutes:
    case Place::Seconds: return Unit::DegMinSec;
    case Place::Grads: break;
  }
  return Unit::Grad;
}

// The degrees-minutes-seconds row, left to right.
inline constexpr std::array<Place, 3> kDegMinSecPlaces = {Place::WholeDegrees, Place::Minutes, Place::Seconds};

// The places of a unit's row, left to right: the unit's own place, and for
// degrees-minutes-seconds the minutes and seconds after it. The unit's
// selection shows their boxes, and the labels of every other place.
constexpr std::span<const Place> PlacesOf(Unit unit) {
  if (unit == Unit::DegMinSec) return kDegMinSecPlaces;
  return {&kPlaces[IndexOf(PlaceOf(unit))], 1};
}

namespace row_detail {

constexpr unsigned long long MaskOf(Unit unit) {
  unsigned long long mask = 0;
  for (const Place place : PlacesOf(unit)) mask |= 1ULL << IndexOf(place);
  return mask;
}

// Worked out once: the stale labels are told from them at every keystroke.
inline constexpr std::array<unsigned long long, kUnitCount> kMasks = {MaskOf(Unit::Radian), MaskOf(Unit::Degree),
                                                                      MaskOf(Unit::DegMinSec), MaskOf(Unit::Grad)};

// Each place stands once in the row of its unit, and the row begins with
// the unit's own place.
constexpr bool RowsAgreeWithUnitOf() {
  std::size_t places = 0;
  for (const Unit unit : kUnits) {
    if (PlacesOf(unit).front() != PlaceOf(unit)) return false;
    places += PlacesOf(unit).size();
    for (const Place place : kPlaces) {
      const bool in_row = ((kMasks[IndexOf(unit)] >> IndexOf(place)) & 1U) != 0;
      if (in_row != (UnitOf(place) == unit)) return false;
    }
  }
  return places == kPlaces.size();
}
static_assert(RowsAgreeWithUnitOf());

}  // namespace row_detail

// The places of a unit's row, as a set.
constexpr PlaceSet RowOf(Unit unit) { return PlaceSet(row_detail::kMasks[IndexOf(unit)]); }

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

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

}  // namespace zimrol

// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/label_freshness.h"

#include <array>
#include <cstddef>

namespace zimrol {

namespace {

constexpr unsigned long long RowMask(Unit unit) {
  unsigned long long mask = 0;
  for (const Place place : kPlaces) {
    if (UnitOf(place) == unit) mask |= 1ULL << IndexOf(place);
  }
  return mask;
}

// Worked out once: this runs at every keystroke.
constexpr std::array<unsigned long long, kUnitCount> kRowMasks = {RowMask(Unit::Radian), RowMask(Unit::Degree),
                                                                  RowMask(Unit::DegMinSec), RowMask(Unit::Grad)};

}  // namespace

PlaceSet RowOf(Unit unit) { return PlaceSet(kRowMasks[IndexOf(unit)]); }

void LabelFreshness::Recalculated(Place place, bool held, PlaceSet written) {
  unheld_.set(IndexOf(place), !held);
  // A label a recalculation did not write keeps the figure of an older
  // text; one it wrote is fresh unless a field of its row is older than
  // its box's text.
  fresh_ = (unheld_ & RowOf(UnitOf(place))).none() ? written : PlaceSet{};
}

PlaceSet LabelFreshness::Stale(Unit unit) const { return ~RowOf(unit) & ~fresh_; }

}  // namespace zimrol

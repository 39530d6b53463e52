// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/label_freshness.h"

namespace zimrol {

void LabelFreshness::Recalculated(Place place, bool held, PlaceSet written) {
  unheld_.set(IndexOf(place), !held);
  // A label a recalculation did not write keeps the figure of an older
  // text; one it wrote is fresh unless a field of its row is older than
  // its box's text.
  fresh_ = (unheld_ & RowOf(UnitOf(place))).none() ? written : PlaceSet{};
}

PlaceSet LabelFreshness::Stale(Unit unit) const { return ~RowOf(unit) & ~fresh_; }

}  // namespace zimrol

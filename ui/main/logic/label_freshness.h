// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "core/unit.h"
#include "core/value_place.h"

namespace zimrol {

// What follows a stale figure wherever it is told: in a label's accessible
// name and description, in the conversions that describe a box, and in the
// confirmation of a copy.
inline constexpr std::string_view kStaleNote = "устарело";

// Which labels show a figure that was not computed from the boxes' current
// texts: after an overflow, the labels its recalculation did not reach
// keep figures of an older entry, and every label of a row is computed
// from a number that a box cannot hold any more, while that box's field
// keeps the number before it. Follows each place's Change; asks nothing.
class LabelFreshness {
 public:
  // A place's Change ran: whether its own number is held (its field took
  // it), and the labels the recalculation wrote.
  void Recalculated(Place place, bool held, PlaceSet written);

  // The labels shown beside a unit's boxes whose figures are stale.
  PlaceSet Stale(Unit unit) const;
  // Whether a box's number was held at its last Change.
  bool held(Place box) const { return !unheld_.test(IndexOf(box)); }

 private:
  PlaceSet unheld_;  // boxes whose fields keep an older number than their text
  PlaceSet fresh_;   // labels written from the current texts of their row
};

}  // namespace zimrol

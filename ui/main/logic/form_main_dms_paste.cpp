// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A degrees-minutes-seconds text pasted back: the one place where a pasted
// text is read for more than its number.

#include <array>
#include <optional>
#include <string>

#include "core/dms_text.h"
#include "ui/main/logic/form_main.h"
#include "ui/main/logic/paste_announcement.h"

namespace zimrol {

namespace {

// The row that a whole angle fills.
constexpr const std::array<Place, 3>& kRow = kDegMinSecPlaces;

}  // namespace

bool FormMain::TextPasted(Place place, std::string_view pasted) {
  if (UnitOf(place) != Unit::DegMinSec) return false;
  std::optional<DmsText> angle = ReadDmsText(pasted);
  if (!angle) return false;
  // The sign stands where the minus key puts it: in front of the degrees.
  const std::array<std::string, 3> parts = {(angle->negative ? "-" : "") + angle->degrees, std::move(angle->minutes),
                                            std::move(angle->seconds)};
  for (std::size_t i = 0; i < kRow.size(); ++i) {
    if (state_.text(kRow[i]) == parts[i]) continue;  // no edit to undo
    view_.ReplaceBoxText(kRow[i], parts[i]);
    state_.set_text(kRow[i], parts[i]);
    MarkPartlyRead(kRow[i], parts[i]);
  }
  RecalculateDmsRow(place);
  view_.Announce(PastedAngleAnnouncement(state_));  // nothing else tells that three boxes changed
  return true;
}

void FormMain::RecalculateDmsRow(Place pasted_into) {
  // The fields end as the three boxes' Changes in turn would leave them, with
  // one conversion: a number that cannot be held keeps its field's old
  // value, and the row converts from what the fields then hold.
  std::array<bool, 3> held{};
  for (std::size_t i = 0; i < kRow.size(); ++i) held[i] = state_.StoreNumber(kRow[i]);
  bool converted = false;
  PlaceSet written;
  if (held != std::array<bool, 3>{}) {
    converted = state_.ConvertFrom(Unit::DegMinSec) == Recalc::Done;
    written = ShowWrittenLabels();
  }
  // A box is marked for its own number; a conversion that fails marks the
  // box pasted into, where the user is.
  for (std::size_t i = 0; i < kRow.size(); ++i) {
    MarkOutOfRange(kRow[i], !held[i] || (!converted && kRow[i] == pasted_into));
  }
  // Every box of the row changed: the labels are as fresh as the last of
  // the three Changes would leave them.
  freshness_.Recalculated(kRow[0], held[0], written);
  freshness_.Recalculated(kRow[1], held[1], written);
  MarkStaleLabels(kRow[2], held[2], written);
}

}  // namespace zimrol

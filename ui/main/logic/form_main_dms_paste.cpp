// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pasted text becomes: a degrees-minutes-seconds angle pasted back,
// the one place where a pasted text is read for more than its number, and
// undone and redone as one edit; a number from a document, taken as a box
// reads it.

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/dms_text.h"
#include "core/plain_number.h"
#include "ui/main/logic/form_main.h"
#include "ui/main/logic/paste_announcement.h"

namespace zimrol {

namespace {

// The row that a whole angle fills.
constexpr const std::array<Place, 3>& kRow = kDegMinSecPlaces;

}  // namespace

PasteDecision FormMain::TextPasted(Place place, std::string_view pasted) {
  if (UnitOf(place) == Unit::DegMinSec) {
    if (std::optional<DmsText> angle = ReadDmsText(pasted)) {
      FillDmsRow(place, std::move(*angle));
      view_.Announce(PastedAngleAnnouncement(state_));  // nothing else tells that three boxes changed
      return PasteDecision::Taken();
    }
    // An edit of the box's own follows, even one that leaves its text as
    // it was: the box's last step is no longer the angle's.
    ForgetRowFills();
  }
  std::optional<std::string> number = PlainNumberText(pasted);
  if (number && *number != pasted) return PasteDecision::ReplaceWith(std::move(*number));
  return PasteDecision::Keep();
}

void FormMain::FillDmsRow(Place pasted_into, DmsText angle) {
  const std::array<std::string, 3> parts = DmsBoxTexts(std::move(angle));
  // A box whose redo would bring back a part of an angle undone takes its
  // part even unchanged: the edit drops that redo, which would otherwise
  // outlive the angle's and fill one box of the row alone.
  PlaceSet redo_left;
  for (const PlaceSet undone : undone_row_fills_) redo_left |= undone;
  undone_row_fills_.clear();
  PlaceSet filled;
  for (std::size_t i = 0; i < kRow.size(); ++i) {
    const Place box = kRow[i];
    if (state_.text(box) == parts[i] && !redo_left.test(IndexOf(box))) continue;  // no edit to undo
    view_.ReplaceBoxText(box, parts[i]);
    state_.set_text(box, parts[i]);
    MarkPartlyRead(box, parts[i]);
    filled.set(IndexOf(box));
  }
  if (filled.any()) row_fills_.push_back(filled);
  RecalculateDmsRow(pasted_into);
}

void FormMain::ForgetRowFills() {
  row_fills_.clear();
  undone_row_fills_.clear();
}

bool FormMain::TakesEditStep(Place place, EditStep step) const {
  if (UnitOf(place) != Unit::DegMinSec) return false;
  return !(step == EditStep::Undo ? row_fills_ : undone_row_fills_).empty();
}

bool FormMain::EditStepAsked(Place place, EditStep step) {
  if (!TakesEditStep(place, step)) return false;
  const bool undo = step == EditStep::Undo;
  std::vector<PlaceSet>& from = undo ? row_fills_ : undone_row_fills_;
  const PlaceSet boxes = from.back();
  from.pop_back();
  (undo ? undone_row_fills_ : row_fills_).push_back(boxes);
  // Each box the angle changed steps over its own part, and the row then
  // converts once, as after the paste.
  for (const Place box : kRow) {
    if (!boxes.test(IndexOf(box))) continue;
    const std::string text = view_.StepBoxEdit(box, step);
    state_.set_text(box, text);
    MarkPartlyRead(box, text);
  }
  RecalculateDmsRow(place);
  return true;
}

void FormMain::RecalculateDmsRow(Place edited_in) {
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
  // box pasted into, or undone in, where the user is.
  for (std::size_t i = 0; i < kRow.size(); ++i) {
    MarkOutOfRange(kRow[i], !held[i] || (!converted && kRow[i] == edited_in));
  }
  // Every box of the row changed: the labels are as fresh as the last of
  // the three Changes would leave them.
  freshness_.Recalculated(kRow[0], held[0], written);
  freshness_.Recalculated(kRow[1], held[1], written);
  MarkStaleLabels(kRow[2], held[2], written);
}

}  // namespace zimrol

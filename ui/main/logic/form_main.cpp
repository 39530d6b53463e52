// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/logic/form_main.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "platform/clipboard.h"
#include "ui/main/logic/conversions_text.h"
#include "ui/main/logic/copy_text.h"
#include "ui/main/logic/partly_read.h"

namespace zimrol {

FormMain::FormMain(FormMainView& view, Clipboard& clipboard, std::string_view decimal_separator)
    : view_(view), clipboard_(clipboard), state_(decimal_separator) {}

void FormMain::Load() {
  // Shown first: only a visible window's box can take the focus.
  view_.ShowCentred();
  SelectUnit(selected_unit_);
}

void FormMain::SelectUnit(Unit unit) {
  selected_unit_ = unit;
  view_.CheckOption(unit);
  // Place by place, the minutes and seconds last: the unit's boxes are read
  // when its own place comes, and its box has the focus before the boxes
  // after it are hidden.
  const PlaceSet row = RowOf(unit);
  for (const Place place : kPlaces) {
    const bool typed_in = row.test(IndexOf(place));
    if (place == PlaceOf(unit)) {
      for (const Place box : PlacesOf(unit)) Recalculate(box);
    }
    view_.SetLabelVisible(place, !typed_in);
    view_.SetBoxVisible(place, typed_in);
    if (place == PlaceOf(unit)) view_.FocusBox(place);
  }
  // A recalculation that overflowed left alone the labels after the
  // failure, the label of the unit left among them: every label shown now
  // renders the value its unit copies.
  state_.ShowStoredValues(unit);
  ShowWrittenLabels();
}

void FormMain::TextEdited(Place place, std::string_view text) {
  if (UnitOf(place) == Unit::DegMinSec) ForgetRowFills();  // the boxes step their own histories again
  state_.set_text(place, text);
  MarkPartlyRead(place, text);
  Recalculate(place);
}

void FormMain::MarkPartlyRead(Place place, std::string_view text) {
  std::optional<std::string> read = PartlyRead(text);
  std::string& shown = partly_read_[IndexOf(place)];
  if (!read) {
    if (shown.empty()) return;
    shown.clear();
    view_.MarkPartlyRead(place, false, {});
    return;
  }
  if (*read == shown) return;
  shown = std::move(*read);
  view_.MarkPartlyRead(place, true, shown);
}

KeyDecision FormMain::KeyTyped(Place place, char32_t typed) {
  if (typed == kCarriageReturn) view_.Announce(Conversions());
  if (typed != kMinus) return FilterNumberKey(typed);
  // The sign of an angle in degrees, minutes and seconds is the whole
  // degrees' box's; the minutes or seconds box typed into keeps its text,
  // caret and focus.
  const Place signed_place = UnitOf(place) == Unit::DegMinSec ? Place::WholeDegrees : place;
  // Over a whole selection the minus starts a new number, as every other
  // character replaces a selection; over a part of the text or none it
  // signs the whole value.
  if (signed_place == place && view_.WholeTextSelected(place)) {
    StartNegativeNumber(place);
  } else if (AddSign(signed_place) && signed_place == place) {
    view_.PutCaretAtEnd(place);
  }
  return KeyDecision::Drop();  // the sign is in; the key types nothing more
}

void FormMain::StartNegativeNumber(Place place) {
  if (state_.text(place) != "-") {
    view_.ReplaceWithSign(place);
    TextEdited(place, "-");
  }
  view_.PutCaretAtEnd(place);
}

bool FormMain::AddSign(Place place) {
  // In front of the whole value, once, wherever the caret is.
  if (BeginsWithMinus(state_.text(place))) return false;
  view_.PutSignInFront(place);
  TextEdited(place, "-" + state_.text(place));
  return true;
}

void FormMain::Recalculate(Place place) {
  const Recalc result = state_.Change(place);
  const PlaceSet written = ShowWrittenLabels();
  if (result != Recalc::Done) {
    MarkStaleLabels(place, result != Recalc::NumberOutOfRange, written);
    // Last: the mark's spoken notice comes after the labels' own changes,
    // which a screen reader would otherwise take as a flood after it.
    MarkOutOfRange(place, true);
    return;
  }
  // The row converts: another marked box of it stays marked only for its
  // own number, which the row's conversion then did not read. An unmarked
  // box's number is held: its own Change would have marked it.
  MarkOutOfRange(place, false);
  for (const Place box : PlacesOf(UnitOf(place))) {
    if (box != place && out_of_range(box)) MarkOutOfRange(box, !freshness_.held(box));
  }
  MarkStaleLabels(place, true, written);
}

PlaceSet FormMain::ShowWrittenLabels() {
  const PlaceSet written = state_.TakeWrittenLabels();
  if (written.none()) return written;
  for (const Place label : kPlaces) {
    if (written.test(IndexOf(label))) view_.SetLabelText(label, state_.label(label));
  }
  view_.ConversionsChanged();
  return written;
}

void FormMain::MarkStaleLabels(Place place, bool held, PlaceSet written) {
  freshness_.Recalculated(place, held, written);
  const PlaceSet stale = freshness_.Stale(selected_unit_);
  const PlaceSet changed = stale ^ stale_;
  if (changed.none()) return;
  stale_ = stale;
  for (const Place label : kPlaces) {
    if (changed.test(IndexOf(label))) view_.MarkStale(label, stale.test(IndexOf(label)));
  }
  // The conversions say which figures are stale: they changed, though no
  // label was written (ShowWrittenLabels told of those).
  if (written.none()) view_.ConversionsChanged();
}

void FormMain::MarkOutOfRange(Place place, bool out_of_range) {
  if (out_of_range_.test(IndexOf(place)) == out_of_range) return;
  out_of_range_.set(IndexOf(place), out_of_range);
  view_.MarkOutOfRange(place, out_of_range);
}

void FormMain::PressOnUnit(Unit unit, MouseButton button) {
  if (button == MouseButton::Right) OpenMenu(unit, MenuOpening::AtPointer);
}

void FormMain::MenuKeyOnUnit(Unit unit) { OpenMenu(unit, MenuOpening::AtOptionButton); }

void FormMain::ArrowKeyOnUnit(Unit unit, ArrowKey key) {
  const bool forward = key == ArrowKey::Down || key == ArrowKey::Right;
  const std::size_t step = forward ? 1 : kUnitCount - 1;
  SelectUnit(kUnits[(IndexOf(unit) + step) % kUnitCount]);
}

void FormMain::OpenMenu(Unit unit, MenuOpening opening) {
  menu_unit_ = unit;
  view_.ShowPopupMenu(opening);
}

void FormMain::CopyMenuValue() { CopyValue(menu_unit_); }

void FormMain::OpenAbout() {
  // The About window is modal: ShowAbout returns when it is closed. A click
  // queued before it opened (the second of a double click on the item)
  // still reaches the menu meanwhile, and must not open a second one.
  if (about_open_) return;
  about_open_ = true;
  view_.ShowAbout();
  about_open_ = false;
}

void FormMain::CopyByShortcut(Unit unit) { CopyValue(unit); }

std::string FormMain::Conversions() const { return ConversionsText(state_, selected_unit_, stale_); }

void FormMain::CopyValue(Unit unit) {
  const std::string text = CopyValueText(state_.angle(), unit, state_.decimal_separator());
  clipboard_.ReplaceWithText(text);
  view_.Announce(CopiedAnnouncement(text, CopiesStale(unit)));
}

bool FormMain::CopiesStale(Unit unit) const {
  // Another unit copies the figure its label shows; the unit typed copies
  // its fields, of which one keeps an older number while its box's text
  // cannot be held.
  if (unit != selected_unit_) return (stale_ & RowOf(unit)).any();
  return std::ranges::any_of(PlacesOf(unit), [this](Place box) { return !freshness_.held(box); });
}

}  // namespace zimrol

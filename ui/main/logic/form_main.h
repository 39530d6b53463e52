// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's logic, apart from its widgets. Typing flows:
//   key -> KeyTyped (FilterNumberKey, or the sign for "-")
//       -> the box's text changes -> TextEdited -> AngleState::Change
//       -> ConvertFrom -> the label texts it wrote -> the view.
// The option buttons select the unit, which re-reads that unit's boxes; a
// right press on a unit opens the menu that copies it. A pasted text is
// offered to TextPasted before the box takes it: a whole degrees-minutes-
// seconds angle fills its row's three boxes, which one undo empties again,
// and a number with a decimal comma goes in with a point.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/angle_state.h"
#include "core/dms_text.h"
#include "core/unit.h"
#include "core/value_place.h"
#include "ui/main/logic/box_edits.h"
#include "ui/main/logic/form_main_view.h"
#include "ui/main/logic/keystroke_filter.h"
#include "ui/main/logic/label_freshness.h"

namespace zimrol {

class Clipboard;

// The mouse button whose press is reported: only the right one opens the
// menu, and no other is told apart.
enum class MouseButton : std::uint8_t { Right, Other };

// An arrow key pressed on an option button.
enum class ArrowKey : std::uint8_t { Up, Down, Left, Right };

class FormMain {
 public:
  // The separator is the locale's, read once: nothing per keystroke.
  FormMain(FormMainView& view, Clipboard& clipboard, std::string_view decimal_separator);

  // Once, after the widgets exist: shows the window, centred, and selects
  // the unit it starts with, selected_unit(), which the window is built
  // showing.
  void Load();
  // An option button became the checked one: shows its unit's boxes, the
  // other units' labels, and recalculates from that unit's own boxes as
  // they stand (nothing is carried over from the unit left). Selecting the
  // selected unit again recalculates and refocuses it.
  void SelectUnit(Unit unit);

  // The user changed a box's text: typed, pasted, deleted or undone.
  void TextEdited(Place place, std::string_view text);
  // A character typed into a box, before it is inserted: whether the box
  // keeps it, inserts another instead or drops it. Enter, which is dropped,
  // has the conversions announced.
  KeyDecision KeyTyped(Place place, char32_t typed);
  // A text about to enter a box by a paste or a drop; only pastes come
  // here, never a typed key. A whole angle in degrees, minutes and seconds
  // (ReadDmsText) entering a box of that row fills the row's three boxes
  // instead, and the row converts once: Taken, and the box inserts nothing.
  // A text that is one number and nothing else (PlainNumberText) goes in as
  // a box reads it whole, a decimal comma as a point, a typographic minus
  // as "-", without the blanks around: Replace, when that differs. Any
  // other text is the box's to insert as it stands: Keep.
  PasteDecision TextPasted(Place place, std::string_view pasted);
  // Undo or redo asked for in a box, by its keys or its menu. Right after
  // whole angles filled the degrees-minutes-seconds row, undo in any box
  // of the row takes back the last angle's parts from all three boxes at
  // once, and redo brings them back, each with one conversion: true. Any
  // other edit of a box of the row ends that, and a step the logic does
  // not take is the box's own: false.
  bool EditStepAsked(Place place, EditStep step);
  // Whether EditStepAsked would take the step now, for the box's menu.
  bool TakesEditStep(Place place, EditStep step) const;

  // A press of a mouse button on a unit's option button or value label.
  void PressOnUnit(Unit unit, MouseButton button);
  // The context-menu key (Menu, Shift+F10) on a unit's option button.
  void MenuKeyOnUnit(Unit unit);
  // An arrow key on a unit's option button selects the unit after it (Down,
  // Right) or before it (Up, Left), round from the last to the first, as a
  // click on that unit's button does.
  void ArrowKeyOnUnit(Unit unit, ArrowKey key);
  // The menu's two items: copy the unit it was opened on, open About
  // (unless it is open already).
  void CopyMenuValue();
  void OpenAbout();
  // A copy shortcut (kCopyShortcuts), wherever the focus is: copies the
  // unit as its menu's "Копировать" does; the menu's unit stays as it was.
  void CopyByShortcut(Unit unit);
  // The other units' values as shown, the stale ones said to be so
  // (ConversionsText), which describe the value boxes to a screen reader.
  std::string Conversions() const;

  const AngleState& state() const { return state_; }
  Unit selected_unit() const { return selected_unit_; }
  Unit menu_unit() const { return menu_unit_; }
  bool out_of_range(Place place) const { return out_of_range_.test(IndexOf(place)); }
  // What a box's text was read as where it was read only in part; empty
  // while it is read whole.
  const std::string& partly_read(Place place) const { return partly_read_[IndexOf(place)]; }
  bool stale(Place place) const { return stale_.test(IndexOf(place)); }

 private:
  // Puts a "-" in front of the whole text of a box, unless one is there.
  bool AddSign(Place place);
  // The minus key over a box's whole text: a new number, "-" so far.
  void StartNegativeNumber(Place place);
  // Runs a place's Change logic, then shows what it wrote and marks the
  // boxes of its row whose numbers cannot be held.
  void Recalculate(Place place);
  PlaceSet ShowWrittenLabels();
  // Marks the box when its new text is read only in part.
  void MarkPartlyRead(Place place, std::string_view text);
  // Follows a place's Change: marks the labels shown that it left stale.
  void MarkStaleLabels(Place place, bool held, PlaceSet written);
  // Fills the degrees-minutes-seconds row with a whole angle pasted into
  // one of its boxes.
  void FillDmsRow(Place pasted_into, DmsText angle);
  // After an edit of the row's own: undo and redo are each box's again.
  void ForgetRowFills();
  // Stores the numbers of the degrees-minutes-seconds row's boxes, whose
  // texts changed together by a paste into one of them or by a step back
  // or forth over one, and converts once.
  void RecalculateDmsRow(Place edited_in);
  // A box is marked while its own number lies beyond the float range, or
  // while its row's last recalculation, from it, failed there.
  void MarkOutOfRange(Place place, bool out_of_range);
  void OpenMenu(Unit unit, MenuOpening opening);
  void CopyValue(Unit unit);
  // Whether a unit's copy renders a figure not computed from the boxes'
  // current texts.
  bool CopiesStale(Unit unit) const;

  FormMainView& view_;
  Clipboard& clipboard_;
  AngleState state_;
  PlaceSet out_of_range_;
  std::array<std::string, kPlaceCount> partly_read_;
  LabelFreshness freshness_;
  PlaceSet stale_;
  // The boxes of the degrees-minutes-seconds row that each angle pasted
  // into it changed, oldest first, and those of the angles undone, the last
  // undone last; both forgotten at any other edit of the row.
  std::vector<PlaceSet> row_fills_;
  std::vector<PlaceSet> undone_row_fills_;
  Unit selected_unit_ = Unit::Radian;  // the unit the window starts with
  Unit menu_unit_ = Unit::Radian;
  bool about_open_ = false;
};

}  // namespace zimrol

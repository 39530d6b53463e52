// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/unit.h"
#include "core/value_place.h"
#include "ui/main/logic/box_edits.h"

namespace zimrol {

// How the pop-up menu was asked for: a mouse press opens it at the pointer,
// the keyboard at the option button that has the focus.
enum class MenuOpening : std::uint8_t { AtPointer, AtOptionButton };

// What the main window's logic asks of its widgets. The real window
// implements it with Qt; tests record the calls. No call runs the logic
// again: a text set here is the logic's own, and it runs its Change itself.
class FormMainView {
 public:
  virtual ~FormMainView() = default;

  // Shows the window centred on its screen. It stays above other windows
  // from its creation on.
  virtual void ShowCentred() = 0;

  // Checks a unit's option button, which becomes the one that Tab reaches.
  virtual void CheckOption(Unit unit) = 0;

  // Puts a "-" in front of a box's text, as an edit the box can undo, and
  // does not report it as an edit. The caret stays at its character.
  virtual void PutSignInFront(Place place) = 0;
  // Replaces a box's whole text, as one edit the box can undo, apart from
  // the edits before and after it, and does not report it as an edit; the
  // caret goes to the end.
  virtual void ReplaceBoxText(Place place, std::string_view text) = 0;
  // Steps back or forth over the box's own last edit, as its undo or redo
  // does, and does not report it as an edit: the box's text now.
  virtual std::string StepBoxEdit(Place place, EditStep step) = 0;
  virtual void SetBoxVisible(Place place, bool visible) = 0;
  virtual void FocusBox(Place place) = 0;
  virtual void PutCaretAtEnd(Place place) = 0;
  // Marks a box whose number cannot be held, or clears the mark.
  virtual void MarkOutOfRange(Place place, bool marked) = 0;
  // Marks a box whose text is read only in part, saying what was read, or
  // clears the mark (read then empty).
  virtual void MarkPartlyRead(Place place, bool marked, std::string_view read) = 0;
  // Whether a box's whole text, not empty, is selected.
  virtual bool WholeTextSelected(Place place) const = 0;
  // Replaces a box's whole text by "-", as an edit the box can undo, and
  // does not report it as an edit. The caret ends after the "-".
  virtual void ReplaceWithSign(Place place) = 0;

  virtual void SetLabelText(Place place, std::string_view text) = 0;
  virtual void SetLabelVisible(Place place, bool visible) = 0;
  // Marks a label whose figure was not computed from the boxes' current
  // texts, or clears the mark.
  virtual void MarkStale(Place place, bool stale) = 0;
  // The labels shown, what they show, or which of them are stale changed:
  // whatever tells a screen reader the conversions follows, if one is
  // listening. Once per recalculation, so it must cost next to nothing
  // otherwise.
  virtual void ConversionsChanged() = 0;
  // Tells assistive technology a message, as a notification that changes
  // nothing on screen and leaves the focus where it is.
  virtual void Announce(std::string_view message) = 0;

  // Opens the pop-up menu, at the pointer or at the option button of the
  // menu's unit, and returns when it closes, after the chosen item's
  // handler has run.
  virtual void ShowPopupMenu(MenuOpening opening) = 0;
  // Opens the About window modally and returns when it is closed.
  virtual void ShowAbout() = 0;
};

}  // namespace zimrol

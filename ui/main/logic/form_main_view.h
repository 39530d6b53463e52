#pragma once

#include <string_view>

#include "core/value_place.h"

namespace zimrol {

// What the main window's logic asks of its widgets. The real window
// implements it with Qt; tests record the calls. No call runs the logic
// again: a text set here is the logic's own, and it runs its Change itself.
class FormMainView {
 public:
  virtual ~FormMainView() = default;

  // Makes the window topmost and shows it, where the window was placed.
  virtual void ShowTopmost() = 0;

  // Replaces a box's text without reporting it as an edit.
  virtual void SetBoxText(Place place, std::string_view text) = 0;
  virtual void SetBoxVisible(Place place, bool visible) = 0;
  virtual void FocusBox(Place place) = 0;
  virtual void PutCaretAtEnd(Place place) = 0;
  // Marks a box whose number cannot be held, or clears the mark.
  virtual void MarkOutOfRange(Place place, bool marked) = 0;

  virtual void SetLabelText(Place place, std::string_view text) = 0;
  virtual void SetLabelVisible(Place place, bool visible) = 0;

  // Opens the pop-up menu at the pointer and returns when it closes, after
  // the chosen item's handler has run.
  virtual void ShowPopupMenu() = 0;
  // Opens the About window modally and returns when it is closed.
  virtual void ShowAbout() = 0;
};

}  // namespace zimrol

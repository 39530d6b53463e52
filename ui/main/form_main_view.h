#pragma once

#include <string_view>

#include "core/angle_state.h"
#include "core/unit_index.h"

namespace zimrol {

// What the main window's logic asks of its widgets. The real window
// implements it with Qt; tests implement it with plain state.
class FormMainView {
 public:
  virtual ~FormMainView() = default;

  // Makes the window topmost and shows it, where the window was placed.
  virtual void ShowTopmost() = 0;

  // Whether Option1(index) is the selected unit.
  virtual bool OptionValue(UnitIndex index) const = 0;

  // Replaces a box's text. Must run FormMain::Change for the box before it
  // returns, as a typed change does.
  virtual void SetBoxText(Box box, std::string_view text) = 0;
  virtual void SetBoxVisible(Box box, bool visible) = 0;
  virtual bool BoxVisible(Box box) const = 0;  // the box's own setting, window shown or not
  virtual void FocusBox(Box box) = 0;
  virtual void PutCaretAtEnd(Box box) = 0;
  // Marks a box whose number cannot be held, or clears the mark.
  virtual void MarkOutOfRange(Box box, bool marked) = 0;

  virtual void SetLabelText(Label label, std::string_view text) = 0;
  virtual void SetLabelVisible(Label label, bool visible) = 0;

  // Opens the pop-up menu at the pointer and returns when it closes, after
  // the chosen item's handler has run.
  virtual void ShowPopupMenu() = 0;
  // Opens the About window modally and returns when it is closed.
  virtual void ShowAbout() = 0;
};

}  // namespace zimrol

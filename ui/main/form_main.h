#pragma once

// The main window's logic, apart from its widgets. Typing flows:
//   key -> KeyPress (TextKeyPressSingle, or the sign for "-")
//       -> the box's text changes -> Change -> AngleState's Change logic
//       -> ConvertFrom -> the label texts it wrote -> the view.
// The option buttons run the unit selection, which re-reads the chosen
// unit's boxes; a right press on a unit opens the menu that copies it.

#include <bitset>
#include <string>
#include <string_view>

#include "core/angle_state.h"
#include "core/unit_index.h"
#include "ui/main/form_main_view.h"
#include "ui/main/keystroke_filter.h"

namespace zimrol {

class Clipboard;

// Mouse buttons as MouseDown names them: the one button whose press it is.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

class FormMain {
 public:
  // The separator is the locale's, read once: nothing per keystroke.
  FormMain(FormMainView& view, Clipboard& clipboard, std::string decimal_separator);

  // Once, after the widgets exist: shows the window on top and selects the
  // unit that the option buttons hold.
  void Load();
  // The unit selection; the same whatever Index is clicked.
  void Option1Click(UnitIndex Index);

  // A box's text became `text`, typed, pasted or set by the logic itself.
  void Change(Box box, std::string_view text);
  // A character typed into a box, before it is inserted; may set the code
  // to 0 (dropped) or to another character.
  void KeyPress(Box box, KeyAscii& code);

  // A press of a mouse button on a unit's option button or value label.
  void MouseDown(UnitIndex Index, int Button);
  void MnuEditCopyClick();
  void MnuEditAboutClick();

  const AngleState& state() const { return state_; }
  UnitIndex MenuIndex() const { return MenuIndex_; }

 private:
  void Text1KeyPress(UnitIndex Index, KeyAscii& code);
  void DmsPartKeyPress(KeyAscii& code);  // Text3 and Text4 alike
  // Runs a box's Change logic, then shows what it wrote. A number beyond
  // the float range marks the box until its next recalculation succeeds.
  void Recalculate(Box box);
  void CopyValue(UnitIndex Index);

  FormMainView& view_;
  Clipboard& clipboard_;
  AngleState state_;
  std::bitset<kBoxCount> out_of_range_;
  UnitIndex MenuIndex_ = Radian;
};

}  // namespace zimrol

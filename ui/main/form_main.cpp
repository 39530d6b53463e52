/*
 * Drives the main window through its view interface: it switches the units between boxes and
 * labels, handles typed characters, and sends the view the label texts that a recalculation wrote.
 * The texts of the boxes are kept in the angle state, which Change updates before it recalculates,
 * and the sign handling reads them there. Setting a box's text from here comes back through Change
 * before the call returns, so the state is current by the next line.
 */
#include "ui/main/form_main.h"

#include <utility>

#include "core/number_text.h"
#include "platform/clipboard.h"
#include "ui/main/copy_text.h"

namespace zimrol {

namespace {

// Recalculate walks this list to pass texts to the view; a label left out would keep its old text
// on screen.
constexpr Label kAllLabels[] = {Label::Label1_0, Label::Label1_1, Label::Label1_2,
                                Label::Label1_3, Label::Label3_2, Label::Label4_2};

}  // namespace

FormMain::FormMain(FormMainView& view, Clipboard& clipboard, std::string decimal_separator)
    : view_(view), clipboard_(clipboard), state_(std::move(decimal_separator)) {}

void FormMain::Load() {
  // Shown first: only a visible window's box can take the focus.
  view_.ShowTopmost();
  // The argument has no effect: the selection asks the view which option button is set.
  Option1Click(Radian);
}

void FormMain::Option1Click(UnitIndex /*Index*/) {
  for (UnitIndex i = Radian; i <= Grad; ++i) {
    if (view_.OptionValue(i)) {
      // Another unit's box may have set the angle last, so the chosen unit's own text is read
      // again before its box appears.
      Recalculate(Text1(i));
      if (i == DegMinSec) {
        Recalculate(Box::Text3_2);
        Recalculate(Box::Text4_2);
      }
      view_.SetLabelVisible(Label1(i), false);
      view_.SetBoxVisible(Text1(i), true);
      view_.FocusBox(Text1(i));
    } else {
      view_.SetLabelVisible(Label1(i), true);
      view_.SetBoxVisible(Text1(i), false);
    }
  }
  // The minutes and seconds follow the degrees box of their row.
  const bool dms = view_.BoxVisible(Box::Text1_2);
  view_.SetBoxVisible(Box::Text3_2, dms);
  view_.SetLabelVisible(Label::Label3_2, !dms);
  view_.SetBoxVisible(Box::Text4_2, dms);
  view_.SetLabelVisible(Label::Label4_2, !dms);
}

void FormMain::Change(Box box, std::string_view text) {
  state_.set_text(box, text);
  Recalculate(box);
}

void FormMain::KeyPress(Box box, KeyAscii& code) {
  if (box == Box::Text3_2 || box == Box::Text4_2) {
    DmsPartKeyPress(code);
  } else {
    // The Text1 boxes share their numbers with the units, so the cast holds once the minutes and
    // seconds boxes are ruled out.
    Text1KeyPress(static_cast<UnitIndex>(box), code);
  }
}

void FormMain::Text1KeyPress(UnitIndex Index, KeyAscii& code) {
  if (code != kMinus) {
    TextKeyPressSingle(code);
    return;
  }
  // The sign goes in front of the whole value, once, wherever the caret is.
  code = 0;
  const Box box = Text1(Index);
  // The code is already 0, so a second minus is dropped: "12.5" becomes "-12.5" and then stays so.
  if (BeginsWithMinus(state_.text(box))) return;
  view_.SetBoxText(box, "-" + state_.text(box));
  view_.PutCaretAtEnd(box);
}

void FormMain::DmsPartKeyPress(KeyAscii& code) {
  if (code != kMinus) {
    TextKeyPressSingle(code);
    return;
  }
  // The sign of an angle in degrees, minutes and seconds is the degrees
  // box's; the box typed into keeps its text, caret and focus.
  code = 0;
  if (BeginsWithMinus(state_.text(Box::Text1_2))) return;
  view_.SetBoxText(Box::Text1_2, "-" + state_.text(Box::Text1_2));
}

void FormMain::Recalculate(Box box) {
  Recalc result = Recalc::Done;
  switch (box) {
    case Box::Text3_2: result = state_.Text3Change(DegMinSec); break;
    case Box::Text4_2: result = state_.Text4Change(DegMinSec); break;
    default: result = state_.Text1Change(static_cast<UnitIndex>(box)); break;
  }

  const LabelSet written = state_.TakeWrittenLabels();
  for (const Label label : kAllLabels) {
    if (written.test(static_cast<std::size_t>(label))) view_.SetLabelText(label, state_.label(label));
  }

  const auto slot = static_cast<std::size_t>(box);
  const bool out_of_range = result == Recalc::Overflow;
  // The view hears of the mark only when it changes, so more digits typed into a box already out
  // of range do not mark it again.
  if (out_of_range_.test(slot) != out_of_range) {
    out_of_range_.set(slot, out_of_range);
    view_.MarkOutOfRange(box, out_of_range);
  }
}

void FormMain::MouseDown(UnitIndex Index, int Button) {
  if (Button != kRightButton) return;
  // Stored before the menu opens, because ShowPopupMenu returns only after the chosen item's
  // handler has run, and copying reads the unit from here.
  MenuIndex_ = Index;
  view_.ShowPopupMenu();
}

void FormMain::MnuEditCopyClick() { CopyValue(MenuIndex_); }

void FormMain::MnuEditAboutClick() { view_.ShowAbout(); }

void FormMain::CopyValue(UnitIndex Index) {
  // The text is formatted afresh from the angle, not taken from a label, so it can use patterns of
  // its own.
  clipboard_.ReplaceWithText(CopyValueText(state_.angle(), Index, state_.decimal_separator()));
}

}  // namespace zimrol

// The main window's logic without widgets, driven by a byte stream read as
// user events: key presses of any code, pastes of any bytes, unit clicks,
// mouse presses and the pop-up menu's items. After every event it checks
// what must always hold, whatever came before.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/angle_state.h"
#include "core/dms_breakdown.h"
#include "core/format_value.h"
#include "core/number_patterns.h"
#include "core/number_text.h"
#include "platform/clipboard.h"
#include "ui/main/copy_text.h"
#include "ui/main/form_main.h"
#include "ui/main/form_main_view.h"

namespace {

using namespace zimrol;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The input, read from the front; zeros once it runs out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
  std::string_view Take(std::size_t n) {
    n = n < size_ - at_ ? n : size_ - at_;
    const auto* begin = reinterpret_cast<const char*>(data_ + at_);
    at_ += n;
    return {begin, n};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

template <class Id>
std::size_t Slot(Id id) {
  return static_cast<std::size_t>(id);
}

// Widgets as plain state, behaving as the Qt ones do: a changed text runs
// the Change logic before the assignment returns.
class FuzzView final : public FormMainView {
 public:
  FormMain* form = nullptr;
  Bytes* input = nullptr;
  Clipboard* clipboard = nullptr;

  UnitIndex selected = Radian;
  std::array<bool, kBoxCount> box_visible = {true, false, false, false, false, false};
  std::array<bool, kLabelCount> label_visible = {false, true, true, true, true, true};
  std::array<std::string, kBoxCount> texts{};
  std::array<std::size_t, kBoxCount> carets{};
  std::array<std::string, kLabelCount> labels{};
  std::array<bool, kBoxCount> pasted{};
  std::array<bool, kBoxCount> marked{};
  bool copied = false;
  bool in_change = false;

  void Edit(Box box, std::string text) {
    if (texts[Slot(box)] == text) return;
    texts[Slot(box)] = std::move(text);
    if (carets[Slot(box)] > texts[Slot(box)].size()) carets[Slot(box)] = texts[Slot(box)].size();
    Check(!in_change, "a Change ran inside another");
    in_change = true;
    form->Change(box, texts[Slot(box)]);
    in_change = false;
  }

  void ShowTopmost() override {}
  bool OptionValue(UnitIndex index) const override { return index == selected; }
  void SetBoxText(Box box, std::string_view text) override { Edit(box, std::string(text)); }
  void SetBoxVisible(Box box, bool visible) override { box_visible[Slot(box)] = visible; }
  bool BoxVisible(Box box) const override { return box_visible[Slot(box)]; }
  void FocusBox(Box box) override { Check(box_visible[Slot(box)], "the focus went to a hidden box"); }
  void PutCaretAtEnd(Box box) override { carets[Slot(box)] = texts[Slot(box)].size(); }
  void MarkOutOfRange(Box box, bool on) override {
    Check(marked[Slot(box)] != on, "a mark set twice");
    marked[Slot(box)] = on;
  }
  void SetLabelText(Label label, std::string_view text) override { labels[Slot(label)] = std::string(text); }
  void SetLabelVisible(Label label, bool visible) override { label_visible[Slot(label)] = visible; }
  void ShowPopupMenu() override {
    switch (input->Byte() % 3) {
      case 0: form->MnuEditCopyClick(); copied = true; break;
      case 1: form->MnuEditAboutClick(); break;
      default: break;  // dismissed
    }
  }
  void ShowAbout() override {}
};

class FuzzClipboard final : public Clipboard {
 public:
  void ReplaceWithText(std::string_view copied) override { text = std::string(copied); }
  std::string text;
};

constexpr std::array<Box, kBoxCount> kBoxes = {Box::Text1_0, Box::Text1_1, Box::Text1_2,
                                               Box::Text1_3, Box::Text3_2, Box::Text4_2};
constexpr std::array<Label, kLabelCount> kLabels = {Label::Label1_0, Label::Label1_1, Label::Label1_2,
                                                    Label::Label1_3, Label::Label3_2, Label::Label4_2};

// The boxes of a unit's row, as the unit selection shows them.
constexpr std::array<std::array<bool, kBoxCount>, kUnitCount> kRowBoxes = {{
    {true, false, false, false, false, false},
    {false, true, false, false, false, false},
    {false, false, true, false, true, true},
    {false, false, false, true, false, false},
}};

std::string Render(float value, const NumberPattern& pattern) { return CommaToDot(FormatValue(value, pattern, ",")); }

void CheckInvariants(const FuzzView& view, const FormMain& form) {
  const AngleState& state = form.state();
  const Angle& a = state.angle();
  Check(std::isfinite(a.Radians) && std::isfinite(a.Degrees) && std::isfinite(a.Grads), "a field is not finite");
  for (const float part : a.Dms) Check(std::isfinite(part), "a Dms part is not finite");

  for (std::size_t i = 0; i < kBoxCount; ++i) {
    Check(view.box_visible[i] == kRowBoxes[static_cast<std::size_t>(view.selected)][i], "box visibility");
    Check(view.label_visible[i] == !view.box_visible[i], "label visibility");
    Check(view.labels[i] == state.label(kLabels[i]), "a label differs from what was rendered for it");
    Check(state.text(kBoxes[i]) == view.texts[i], "the logic reads another text than the box holds");
    // Typing lets only digits, points and signs through.
    if (!view.pasted[i]) {
      for (const char c : view.texts[i]) Check((c >= '0' && c <= '9') || c == '.' || c == '-', "a typed character got through");
    }
  }

  // Once the selected unit's boxes all read and convert, every label shown
  // is the rendering of the stored angle.
  bool row_converts = true;
  for (std::size_t i = 0; i < kBoxCount; ++i) {
    if (view.box_visible[i] && view.marked[i]) row_converts = false;
  }
  if (!row_converts) return;
  const UnitIndex unit = view.selected;
  if (unit != Degree) Check(view.labels[Slot(Label::Label1_1)] == Render(a.Degrees, kDegreesPattern), "degrees label");
  if (unit != Grad) Check(view.labels[Slot(Label::Label1_3)] == Render(a.Grads, kGradsPattern), "grads label");
  if (unit != Radian) {
    const NumberPattern& radians = unit == DegMinSec ? kBareRadiansPattern : kRadiansPattern;
    Check(view.labels[Slot(Label::Label1_0)] == Render(a.Radians, radians), "radians label");
  }
  if (unit != DegMinSec) {
    const DmsBreakdown breakdown = ShowDegMinSec(a.Degrees);
    Check(breakdown.Dms == a.Dms, "Dms is not the breakdown of Degrees");
    Check(view.labels[Slot(Label::Label1_2)] == breakdown.degrees_text, "degrees part label");
    Check(view.labels[Slot(Label::Label3_2)] == breakdown.minutes_text, "minutes label");
    Check(view.labels[Slot(Label::Label4_2)] == breakdown.seconds_text, "seconds label");
  }
}

// A box of the shown row: only those can be typed or pasted into.
Box VisibleBox(const FuzzView& view, std::uint8_t pick) {
  std::array<Box, 3> shown{};
  std::size_t count = 0;
  for (const Box box : kBoxes) {
    if (view.box_visible[Slot(box)]) shown[count++] = box;
  }
  return shown[pick % count];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes input(data, size);
  FuzzView view;
  FuzzClipboard clipboard;
  // A comma locale, so that every rendering passes CommaToDot for real.
  FormMain form(view, clipboard, ",");
  view.form = &form;
  view.input = &input;
  form.Load();
  CheckInvariants(view, form);

  while (!input.empty()) {
    switch (input.Byte() % 5) {
      case 0: {  // a key typed at the caret: any 16-bit character
        const Box box = VisibleBox(view, input.Byte());
        const char32_t character = input.Word();
        KeyAscii code = KeyAsciiOf(character);
        Check(code >= 0, "a typed character mapped to a negative code");
        form.KeyPress(box, code);
        if (code == 0) break;
        std::string text = view.texts[Slot(box)];
        std::size_t& caret = view.carets[Slot(box)];
        if (code == kBackspace) {
          if (caret == 0) break;
          text.erase(--caret, 1);
        } else {
          Check(code > 0 && code < 128, "the filter let a non-ASCII code through");
          text.insert(caret++, 1, static_cast<char>(code));
        }
        view.Edit(box, std::move(text));
        break;
      }
      case 1: {  // a paste of any bytes at the caret
        const Box box = VisibleBox(view, input.Byte());
        const std::string_view pasted = input.Take(input.Word() % 4096);
        std::string text = view.texts[Slot(box)];
        std::size_t& caret = view.carets[Slot(box)];
        text.insert(caret, pasted);
        caret += pasted.size();
        view.pasted[Slot(box)] = true;
        view.Edit(box, std::move(text));
        break;
      }
      case 2: {  // the caret moves, as Home, End or the arrows move it
        const Box box = VisibleBox(view, input.Byte());
        const std::size_t length = view.texts[Slot(box)].size();
        view.carets[Slot(box)] = length == 0 ? 0 : input.Word() % (length + 1);
        break;
      }
      case 3:  // an option button clicked
        view.selected = static_cast<UnitIndex>(input.Byte() % kUnitCount);
        form.Option1Click(static_cast<UnitIndex>(input.Byte() % kUnitCount));
        break;
      default: {  // a mouse press on a unit's option button or label
        const auto unit = static_cast<UnitIndex>(input.Byte() % kUnitCount);
        const int buttons[] = {kLeftButton, kRightButton, kMiddleButton};
        const UnitIndex before = form.MenuIndex();
        view.copied = false;
        const int button = buttons[input.Byte() % 3];
        form.MouseDown(unit, button);
        Check(form.MenuIndex() == (button == kRightButton ? unit : before), "MenuIndex");
        if (view.copied) {
          Check(clipboard.text == CopyValueText(form.state().angle(), unit, ","), "the copied text");
          Check(clipboard.text.find(',') == std::string::npos, "a comma on the clipboard");
        }
        break;
      }
    }
    CheckInvariants(view, form);
  }
  return 0;
}
